// tarvolo-tour FOLDER [WIDTH HEIGHT [LANGUAGE]]: plays through the game and writes screenshots.

#include "drive/duelling.h"
#include "drive/sparring.h"
#include "engine/base/log.h"
#include "scenes/city/layout.h"

#include <nlohmann/json.hpp>

namespace {

using namespace game;

/// Metres: short enough for the flyer, the roofs and the kites to share a picture.
constexpr float ShortLine = 16;

class Tour : public drive::Sparring {
public:
    Tour(std::filesystem::path folder, IVec2 size)
        : Sparring({.seed = 3, .screenSize = size}), folder_(std::move(folder)) {
        std::filesystem::create_directories(folder_);
    }

    void frontDoor(int language) {
        constexpr std::array Buttons{"Portugues", "Ingles", "Espanhol"};
        taps({fmt::format("Hard.{}", Buttons.at(language))}, 3);
        snap("hardware");
        chooseBestGraphics();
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
        fight();
        comeDown();
    }

    /// Comes last, because it need not be played out.
    void duel() {
        go("Campo1");
        go(where("ProAi") + Vec3(0.9f, 0, -1.3f));
        wait(1);
        snap("invitation");
        taps({"ProAi.Gox1"}, 4.5f);
        snap("duel-round");
        wait(5);
        const auto fighting = [this] {
            return state().eixo.dist > ShortLine - 1 && !object("DuelTitle").shown();
        };
        drive::holdLineUntil(*this, ShortLine, fighting, 60);
        for (float t = 0; t < 2.5f; t += frameSeconds()) {
            holdKiteAt(Rig::Pro, where("MyFullDock") + Vec3(4, 1.5f, 0));
            runFrame();
        }
        snap("duel");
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
        board("MyBike", "Bike.BikeEntra", scenes::layout::onPavement(122, 60, 20).pose());
        ride("Bike.AcelOn", "bicycle");
        ride("Bike.GrauOn", "wheelie");
        taps({"Bike.BikeSai"}, 2);
        board("MyCar", "Car.CarEntra", scenes::layout::onStreet(205, 43.5f, 270).pose());
        taps({"Car.NitroOn"});
        ride("Car.AcelOn", "car");
        leaveForTitle();
        toCity();
    }

private:
    void snap(std::string_view name) { shot(folder_ / fmt::format("{:02}-{}.png", ++taken_, name)); }

    void look(std::string_view open, std::string_view name, std::string_view close) {
        taps({open}, 1);
        snap(name);
        taps({close});
    }

    void chooseBestGraphics() {
        constexpr std::pair<const char*, int> Best[]{{"defGfx", 1}, {"res", 0},  {"qualy", 5},
                                                     {"antiA", 3},  {"somb", 4}, {"sbRes", 3},
                                                     {"ssao", 1},   {"pos", 1},  {"nmap", 2}};
        for (const auto& [key, value] : Best) set(fmt::format("pref.{}", key), value);
    }

    /// Has a rival with a worn line fly across the player's.
    void fight() {
        bring(Rig::B03, 9, 50);
        hold("Eixo.vaiOn", 1);
        wait(2);
        const Vec3 crossing = onMyLine(0.52f);
        for (float above = 5; above > -5 && !isCut(Rig::B03); above -= 1.5f * frameSeconds()) {
            holdKiteAt(Rig::B03, crossing + axis::Up * above, 5);
            runFrame();
        }
        wait(0.25f);
        snap("fight");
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
    tour.vehicles();
    tour.shopping();
    tour.duel();
    fmt::print("The screenshots are in {}\n", folder.string());
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    log::error("The tour stopped: {}", error.what());
    return EXIT_FAILURE;
}
