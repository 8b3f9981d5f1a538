#include "drive/tour.h"

#include <fmt/format.h>

namespace drive {

using namespace game;

void Tour::play(Language language) {
    frontDoor(language);
    areas();
    flight();
    shopping();
    duel();
    vehicles();
}

void Tour::frontDoor(Language language) {
    constexpr std::array Buttons{"Portugues", "Ingles", "Espanhol"};
    taps({fmt::format("Hard.{}", Buttons.at(static_cast<int>(language)))}, 3);
    atSight("hardware");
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
    hold("Eixo.vaiOn", 10);
    const auto met = [this] { return state().menu.xpShow > 0 || state().eixo.embol != Rig::None; };
    until([&] { return met() || state().pipa.relo != KiteState::OnLine; }, 120);
    wait(0.3f);
    atSight("fight");
    comeDown();
}

void Tour::duel() {
    go("ProAi");
    atSight("invitation");
    taps({"ProAi.Gox1"}, 4.5f);
    atSight("duel-round");
    wait(5);
    launch(20);
    wait(3);
    atSight("duel");
    comeDown();
    leaveForTitle();
    toCity();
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
    go("BikeEnter");
    taps({"Bike.BikeEntra"}, 1);
    ride("Bike.GrauOn", "bicycle");
    taps({"Bike.BikeSai"}, 1);
    go("EnterCar02");
    wait(1);
    taps({"Car.CarEntra", "Car.NitroOn"}, 0.8f);
    ride("Car.AcelOn", "car");
}

void Tour::look(std::string_view open, std::string_view name, std::string_view close) {
    taps({open}, 1);
    atSight(name);
    taps({close});
}

void Tour::ride(const std::string& pedal, std::string_view name) {
    press(pedal);
    wait(1.6f);
    atSight(name);
    release(pedal);
}

void Tour::comeDown() {
    for (int second = 0; second < 90 && !state().movPlayer.onFoot(); ++second)
        canTap("Eixo.vemOn") ? hold("Eixo.vemOn", 1) : wait(1);
    wait(1);
}

} // namespace drive
