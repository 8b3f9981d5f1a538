// tarvolo-tour FOLDER [WIDTH HEIGHT [LANGUAGE]]: plays through the game and writes screenshots.

#include "drive/playthrough.h"
#include "engine/base/log.h"

#include <nlohmann/json.hpp>

namespace {

using namespace game;

class Tour : public drive::Playthrough {
public:
    Tour(std::filesystem::path folder, IVec2 size)
        : Playthrough({.seed = 3, .screenSize = size}), folder_(std::move(folder)) {
        std::filesystem::create_directories(folder_);
    }

    void frontDoor(int language) {
        constexpr std::array Buttons{"Portugues", "Ingles", "Espanhol"};
        taps({fmt::format("Hard.{}", Buttons.at(language))}, 3);
        snap("hardware");
        toTitle();
        taps({fmt::format("TelaIni.{}", Buttons.at(language))}, 2);
        snap("title");
        taps({"TelaIni.Opt", "TelaIni.Gfx"});
        snap("graphics");
        taps({"TelaIni.Volta", "TelaIni.Volta", "TelaIni.Single"}, 1);
        snap("free-mode");
        taps({"TelaIni.StartTeste"}, 3);
        snap("opening");
        wait(13);
    }

    void areas() {
        for (const int area : {2, 3, 4, 1}) {
            go(fmt::format("Campo{}", area));
            wait(2);
            snap(fmt::format("area-{}", area));
        }
        look("Piso.MapOn", "map", "Piso.MapOff");
        look("Menu.PauseOn", "pause", "Menu.Resume");
    }

    void flight() {
        taps({"MovPlayer.InventOn"}, 1.5f);
        snap("wheel");
        taps({"Rabi.CriaInv"}, 1);
        snap("kite-editor");
        taps({"Rabi.PipaInv", "Invent.InvReady"}, 2);
        snap("tutorial");
        taps({"Tuto.FechaTuto"});
        hold("Eixo.vaiOn", 2.5f);
        wait(2);
        snap("flying");
        hold("Eixo.vaiOn", 10);
        const auto met = [this] { return state().menu.xpShow > 0 || state().eixo.embol != Rig::None; };
        until([&] { return met() || state().pipa.relo != KiteState::OnLine; }, 120);
        wait(0.3f);
        snap("fight");
        comeDown();
    }

    void duel() {
        go("ProAi");
        snap("invitation");
        taps({"ProAi.Gox1"}, 4.5f);
        snap("duel-round");
        wait(5);
        launch(20);
        wait(3);
        snap("duel");
        comeDown();
        leaveForTitle();
        toCity();
    }

    void shopping() {
        go("AreaBuy");
        look("MovPlayer.InventOn", "shop", "Loja.FechaLoja");
        go("Campo1");
        taps({"Save.Personaliza", "Persona.CamisaSet", "Persona.MudaVai"}, 1);
        snap("wardrobe");
        taps({"Save.ClosePersona"});
    }

    void vehicles() {
        go("BikeEnter");
        taps({"Bike.BikeEntra"}, 1);
        ride("Bike.GrauOn", "bicycle");
        taps({"Bike.BikeSai"}, 1);
        go("EnterCar02");
        wait(1);
        taps({"Car.CarEntra", "Car.NitroOn"}, 0.8f);
        ride("Car.AcelOn", "car");
    }

private:
    void snap(std::string_view name) { shot(folder_ / fmt::format("{:02}-{}.png", ++taken_, name)); }

    void look(std::string_view open, std::string_view name, std::string_view close) {
        taps({open}, 1);
        snap(name);
        taps({close});
    }

    void ride(const std::string& pedal, std::string_view name) {
        press(pedal);
        wait(1.6f);
        snap(name);
        release(pedal);
    }

    /// Reels in until the player is on foot, one way or another.
    void comeDown() {
        for (int second = 0; second < 90 && !state().movPlayer.onFoot(); ++second)
            canTap("Eixo.vemOn") ? hold("Eixo.vemOn", 1) : wait(1);
        wait(1);
    }

    std::filesystem::path folder_;
    int taken_ = 0;
};

} // namespace

int main(int count, char** words) try {
    const auto argument = [&](int index, int usual) {
        return index < count ? std::atoi(words[index]) : usual;
    };
    const std::filesystem::path folder = std::filesystem::absolute(count > 1 ? words[1] : "tour");
    Tour tour(folder, {argument(2, 1280), argument(3, 720)});
    tour.frontDoor(argument(4, static_cast<int>(Language::English)));
    tour.areas();
    tour.flight();
    tour.shopping();
    tour.duel();
    tour.vehicles();
    fmt::print("The screenshots are in {}\n", folder.string());
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    log::error("The tour stopped: {}", error.what());
    return EXIT_FAILURE;
}
