/*
 * Turns the looks and sounds of the effects into spawners, functions that play one effect at a
 * pose. The spawners share a single Stage, which holds the scene, the particle material and a
 * random generator, and which lives until the last of them is gone. Each call makes a new object
 * with particles and a sound, and a Fleeting on it removes it when both have ended.
 */
#include "scenes/common/effects.h"

#include "art/effects/effects.h"
#include "art/sound/sounds.h"
#include "engine/audio/audio_source.h"
#include "engine/render/render_world.h"
#include "game/goods/one_shots.h"

namespace scenes {
namespace {

/// How an effect sounds.
struct Voice {
    // May be empty: the effect is then silent, and its particles alone decide how long it lasts.
    ClipRef clip;
    float volume = 1;
    /// Metres; at 0 it is heard alike everywhere.
    float reach = 40;
};

/// Removes its object once there is nothing left to see or hear.
class Fleeting : public Component {
public:
    Fleeting(Object& object, const ParticleRenderer& particles, const AudioSource& sound)
        : Component(object), particles_(particles), sound_(sound) {}

    // Waits for both, since a sound may outlast its particles or the other way round.
    void frame(float) override {
        if (particles_.particles().empty() && !sound_.playing()) object().destroy();
    }

private:
    const ParticleRenderer& particles_;
    const AudioSource& sound_;
};

/// What the effects of one scene share.
struct Stage {
    Scene& scene;
    MaterialRef material;
    /// Not the rules' own, so that what is only seen cannot change how a game goes.
    Random random{1};

    // Uses only the pose's position, not its rotation.
    void play(const art::EffectLook& look, const Voice& voice, const Pose& pose) {
        Object& object = scene.create("Effect", pose.position);
        auto& particles = object.add<ParticleRenderer>(material);
        // Far effects are enlarged to stay visible, and near ones never shrink: with growsBeyond
        // at 20, a distance of 50 gives 2.5 and one of 10 gives 1.
        const float scale = std::max(distanceTo(pose.position) / look.growsBeyond, 1.0f);
        for (const Burst& burst : look.bursts) particles.emit(burst, random, scale);

        auto& sound = object.add<AudioSource>(voice.clip);
        sound.volume = voice.volume;
        sound.maxDistance = voice.reach;
        // Up to 6 percent lower or higher, so that repeats do not sound identical.
        sound.pitch = random.real(0.94f, 1.06f);
        if (voice.clip) sound.play();
        object.add<Fleeting>(particles, sound);
    }

    // Measures to a box whose two corners are the same point. Without a main camera it returns 0,
    // which leaves the effect at its normal scale.
    float distanceTo(Vec3 point) const {
        const Camera* camera = scene.system<RenderWorld>().mainCamera();
        return camera ? View(*camera).apparentDistance({point, point}) : 0;
    }
};

/// Gives an effect one of several blows for its sound.
Spawner withHitSound(const Workshop& workshop, Spawner effect) {
    // The sound gets an object of its own, apart from the effect's, so the end of the particles
    // does not cut it off.
    return [workshop, effect = std::move(effect)](const Pose& pose) {
        effect(pose);
        auto& source = workshop.scene.create("HitSom", pose.position).add<AudioSource>();
        source.volume = 0.6f;
        source.maxDistance = Voice{}.reach;
        source.object().add<game::HitSom>(workshop.game, source, workshop.kit<art::Sounds>().impacts);
    };
}

} // namespace

Effects makeEffects(const Workshop& workshop) {
    const auto stage = std::make_shared<Stage>(
        Stage{workshop.scene, makeMaterial({.texture = workshop.kit<art::ParticlePictures>().strip,
                                            .shading = Shading::Unlit,
                                            .blend = Blend::Alpha})});
    // The look is held by reference, so it must outlive the spawner: pass the lasting ones of
    // art::effect, never a temporary. The voice is kept by value and may be written in place.
    const auto spawner = [&](const art::EffectLook& look, Voice voice = {}) -> Spawner {
        return [stage, &look, voice = std::move(voice)](const Pose& pose) { stage->play(look, voice, pose); };
    };

    namespace look = art::effect;
    const auto& sounds = workshop.kit<art::Sounds>();
    return {.sparks = spawner(look::Sparks, {sounds.sparks, 0.7f, 220}),
            .cutSparks = spawner(look::CutSparks, {sounds.lineSnap, 0.9f, 260}),
            .glint = spawner(look::Glint),
            .paperBurst = spawner(look::PaperBurst, {sounds.paperTear, 0.8f, 120}),
            .dust = spawner(look::Dust),
            .splash = spawner(look::Splash, {sounds.tyreWater, 0.6f}),
            .coins = spawner(look::Coins, {sounds.coins, 0.7f}),
            .confetti = spawner(look::Confetti),
            .hit = withHitSound(workshop, spawner(look::Hit)),
            .crash = spawner(look::Crash, {sounds.crashes[0], 0.3f, 70}),
            .debris = spawner(look::Debris, {sounds.impacts[2], 0.5f}),
            .teleport = spawner(look::Teleport, {sounds.teleport, 0.7f})};
}

} // namespace scenes
