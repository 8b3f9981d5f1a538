#pragma once

#include "game/kite/contest.h"
#include "game/state/tags.h"
#include "scenes/city/city_scene.h"
#include "scenes/city/rivals/rivals.h"
#include "support/bench.h"

#include <gtest/gtest.h>

/// The player's rig and the twelve others over bare ground, with nobody to work the modes.
/// The rigs are hidden until a test calls them out.
struct KiteField : testing::Test, Bench {
    using Rig = game::Rig;
    using Vec3 = engine::Vec3;

    static constexpr Vec3 Home{128, 10, 60};

    KiteField() {
        using namespace scenes;
        ground.tag = game::tag::Chao;
        ground.add<BoxCollider>(Vec3(600, 1, 600), Touch::Solid, filter::World);
        for (const Rig rig : {Rig::Fnd, Rig::Pro}) {
            Object& flyer = scene.create(nameOf(rig), Home + Vec3(200, 0, 0));
            buildDuellistRig(city, kite, rig, flyer,
                             addPerson(flyer, library(), art::cast::pro(), art::Role::Pro));
        }
        for (int number = 1; number <= game::RigCount; ++number)
            part(game::rigNumbered(number), "Rig").hide();
        city.player.walker.disable();
        city.player.capsule.minMoveDistance = 1;
        city.hud.layers.reel.show();
        state.invent.hp = state.invent.hpSave = 100;
        run(0.1f);
    }

    /// Has the player's kite up on that much line.
    void fly(float length) {
        state.movPlayer.movAct = game::PlayerMode::Kite;
        kite.body.Retoma();
        state.eixo.ativo = true;
        kite.assembly.parent()->setLocalPosition({0, 0, length});
        run(0.04f);
    }

    /// Has a rig's kite up on that much line, flown from beside the player.
    game::RigState& callOut(Rig rig, float length, float aside = 30) {
        part(rig, "").setPosition(Home + Vec3(aside, 0, 0));
        part(rig, "Rig").show();
        run(0.02f);
        if (!game::isBot(rig)) part(rig, "FullDock").find<game::RigPip>()->Retomada();
        part(rig, "KitePoint").setLocalPosition({0, 0, length});
        run(0.04f);
        return state.rig(rig);
    }

    engine::Object& part(Rig rig, const std::string& name) { return *scene.findObject(nameOf(rig) + name); }
    const engine::Collider& lineOf(Rig rig) { return *part(rig, "Line").find<engine::Collider>(); }
    const engine::Collider& earth() { return *ground.find<engine::Collider>(); }

    static art::Library& library() {
        static art::Library shared;
        return shared;
    }

    scenes::City city = scenes::buildCityFrame({scene, game, library()}, {Home});
    scenes::PlayerKite kite = scenes::buildPlayerKite(city);
    std::vector<scenes::Rival> rivals = scenes::buildRivals(city, kite);
    engine::Object& ground = scene.create("Ground", Home - Vec3(0, 0.5f, 0));
};
