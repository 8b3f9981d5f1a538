/*
 * Plays one fixed round of the game by tapping its buttons by name and waiting, and calls
 * `atSight` with a name at each stop. All parts share one running game, so each starts from the
 * state that the one before it left. That makes their order matter: the areas end at `Campo1`,
 * from where the kite goes up, and the flight ends by reeling in before the vehicles are boarded.
 */
#include "drive/tour.h"

#include "drive/duelling.h"
#include "scenes/city/layout.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace drive {

using namespace game;

namespace {

/// Metres: short enough for the flyer, the roofs and the kites to share a picture.
constexpr float ShortLine = 16;

} // namespace

void Tour::play(Language language) {
    frontDoor(language);
    areas();
    flight();
    vehicles();
    shopping();
    duel();
}

void Tour::frontDoor(Language language) {
    // Indexed by the value of `Language`, so the order must match that enum; `at` throws for a
    // value past the third.
    constexpr std::array Buttons{"Portugues", "Ingles", "Espanhol"};
    taps({fmt::format("Hard.{}", Buttons.at(static_cast<int>(language)))}, 3);
    atSight("hardware");
    if (bestGraphics) chooseBestGraphics();
    toTitle();
    taps({fmt::format("TelaIni.{}", Buttons.at(static_cast<int>(language)))}, 2);
    atSight("title");
    taps({"TelaIni.Opt", "TelaIni.Gfx"});
    atSight("graphics");
    taps({"TelaIni.Volta", "TelaIni.Volta", "TelaIni.Single"}, 1);
    atSight("free-mode");
    taps({"TelaIni.StartTeste"}, 3);
    atSight("opening");
    wait(13);
}

void Tour::areas() {
    // Area 1 comes last so that the flight that follows starts there.
    for (const int area : {2, 3, 4, 1}) {
        go(fmt::format("Campo{}", area));
        wait(2);
        atSight(fmt::format("area-{}", area));
    }
    look("Piso.MapOn", "map", "Piso.MapOff");
    look("Menu.PauseOn", "pause", "Menu.Resume");
}

void Tour::flight() {
    taps({"MovPlayer.InventOn"}, 1.5f);
    atSight("wheel");
    taps({"Rabi.CriaInv"}, 1);
    atSight("kite-editor");
    taps({"Rabi.PipaInv", "Invent.InvReady"}, 2);
    atSight("tutorial");
    taps({"Tuto.FechaTuto"});
    hold("Eixo.vaiOn", 2.5f);
    wait(2);
    atSight("flying");
    fight();
    comeDown();
}

void Tour::duel() {
    go("Campo1");
    go(where("ProAi") + Vec3(0.9f, 0, -1.3f));
    wait(1);
    atSight("invitation");
    taps({"ProAi.Gox1"}, 4.5f);
    atSight("duel-round");
    wait(5);
    // The line counts as out from 15 m, one short of the length asked for, so that it need not be
    // met exactly; the title must also have gone.
    const auto fighting = [this] {
        return state().eixo.dist > ShortLine - 1 && !object("DuelTitle").shown();
    };
    holdLineUntil(*this, ShortLine, fighting, 60);
    // The rival's kite is placed anew before every frame for 2.5 seconds, which keeps it beside
    // the player's for the picture.
    for (float t = 0; t < 2.5f; t += frameSeconds()) {
        holdKiteAt(Rig::Pro, where("MyFullDock") + Vec3(4, 1.5f, 0));
        runFrame();
    }
    atSight("duel");
}

void Tour::shopping() {
    go("AreaBuy");
    look("MovPlayer.InventOn", "shop", "Loja.FechaLoja");
    go("Campo1");
    taps({"Save.Personaliza", "Persona.CamisaSet", "Persona.MudaVai"}, 1);
    atSight("wardrobe");
    taps({"Save.ClosePersona"});
}

void Tour::vehicles() {
    board("MyBike", "Bike.BikeEntra", scenes::layout::onPavement(122, 60, 20).pose());
    ride("Bike.AcelOn", "bicycle");
    ride("Bike.GrauOn", "wheelie");
    taps({"Bike.BikeSai"}, 2);
    board("MyCar", "Car.CarEntra", scenes::layout::onStreet(205, 43.5f, 270).pose());
    taps({"Car.NitroOn"});
    ride("Car.AcelOn", "car");
    // The round leaves the car by way of the title, not by a button as with the bicycle, and comes
    // back to the city for the shopping.
    leaveForTitle();
    toCity();
}

void Tour::look(std::string_view open, std::string_view name, std::string_view close) {
    taps({open}, 1);
    atSight(name);
    taps({close});
}

void Tour::chooseBestGraphics() {
    constexpr std::pair<const char*, int> Best[]{{"defGfx", 1}, {"res", 0},  {"qualy", 5},
                                                 {"antiA", 3},  {"somb", 4}, {"sbRes", 3},
                                                 {"ssao", 1},   {"pos", 1},  {"nmap", 2}};
    for (const auto& [key, value] : Best) set(fmt::format("pref.{}", key), value);
}

void Tour::fight() {
    bring(Rig::B03, 9, 50);
    hold("Eixo.vaiOn", 1);
    wait(2);
    const Vec3 crossing = onMyLine(0.52f);
    // Sinks from 5 m above the crossing to 5 m below at 1.5 m a second, so some 6.7 seconds at
    // most, and stops early once the rival is cut.
    for (float above = 5; above > -5 && !isCut(Rig::B03); above -= 1.5f * frameSeconds()) {
        holdKiteAt(Rig::B03, crossing + axis::Up * above, 5);
        runFrame();
    }
    wait(0.25f);
    atSight("fight");
}

void Tour::ride(const std::string& pedal, std::string_view name) {
    press(pedal);
    wait(1.6f);
    // The pedal is still down here, so the picture shows the vehicle under way.
    atSight(name);
    release(pedal);
}

void Tour::comeDown() {
    // Each pass reels or waits for a second, so this gives up after about 90 seconds, without an
    // error, even if the player is still not on foot.
    for (int second = 0; second < 90 && !state().movPlayer.onFoot(); ++second)
        canTap("Eixo.vemOn") ? hold("Eixo.vemOn", 1) : wait(1);
    wait(1);
}

} // namespace drive
