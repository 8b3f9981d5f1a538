#pragma once

#include "engine/render/material.h"
#include "game/player/fitting_room.h"
#include "game/state/behaviour.h"

namespace game {

/// The type that is worn in each category; 0 in those that have none.
using Outfit = EnumArray<Category, int>;

/// The wardrobe: the player's looks, and the fitting room where they are changed. Of all that is chosen
/// here, only the types of the clothes are stored.
class Persona : public Behaviour {
public:
    static constexpr std::array SkinColours{rgb(0xFAD7BC), rgb(0xE8B48A), rgb(0xCE8F5F),
                                            rgb(0xAE7045), rgb(0x8A5433), rgb(0x5E3824)};
    static constexpr std::array HairColours{rgb(0x30241F), rgb(0x53321E), rgb(0x96632F),
                                            rgb(0xEBCB7A), rgb(0xC8501E), rgb(0xDEDCD8),
                                            rgb(0x2F6FE0), rgb(0xF0589A), rgb(0x3DBB5A)};
    static constexpr std::array EyeColours{rgb(0x5A3418), rgb(0x221A18), rgb(0xC8862A),
                                           rgb(0x3F9A45), rgb(0x2FB8B0), rgb(0x3572D8),
                                           rgb(0x98A4B0), rgb(0x8A4BD6), rgb(0xD23434)};
    static constexpr std::array ClothColours{rgb(0xF4F1E8), rgb(0x9AA0AA), rgb(0x2C2F3A), rgb(0x7A4A2A),
                                             rgb(0xE23B32), rgb(0xF7851F), rgb(0xFFCE26), rgb(0x1FA355),
                                             rgb(0x1CC2BC), rgb(0x2470DB), rgb(0x8A4BD6), rgb(0xF75C9E)};

    struct Links {
        /// In each category, the material of each type.
        EnumArray<Category, std::vector<MaterialRef>> materials;
        /// Puts the clothes on the body.
        std::function<void(const Outfit&)> wear;
        FittingRoom::Links room;
    };

    Persona(Object& object, Game& game, Links links)
        : Behaviour(object, game, "Persona"), links_(std::move(links)), room_(links_.room) {}

    void start() override;
    void frame(float dt) override;
    /// Switched off, as it is a second into a game and soon after its panel closes, it gives back whatever
    /// the fitting room has taken, whether or not it has seen the panel close.
    void onActiveChanged(bool active) override;

    // Each chooses its category.
    void PeleSet() { escolha_ = Category::Pele; }
    void CabeloSet() { escolha_ = Category::Cabelo; }
    void OlhoSet() { escolha_ = Category::Olho; }
    void ChapeuSet() { escolha_ = Category::Chapeu; }
    void OculosSet() { escolha_ = Category::Oculos; }
    void CamisaSet() { escolha_ = Category::Camisa; }
    void CalcaSet() { escolha_ = Category::Calca; }
    void SoladoSet() { escolha_ = Category::Solado; }

    /// Changes to the next type of the chosen garment, or to the one before.
    void MudaVai() { change(1); }
    void MudaVem() { change(-1); }
    /// Skin colour 1..6, hair colour 1..9 and eye colour 1..9.
    void CorPele(int number) { dye(Category::Pele, SkinColours.at(number - 1)); }
    void CabeCor(int number) { dye(Category::Cabelo, HairColours.at(number - 1)); }
    void OlhoCor(int number) { dye(Category::Olho, EyeColours.at(number - 1)); }
    /// Picks colour 1..12 for clothes.
    void Cor(int number) { essaCor_ = ClothColours.at(number - 1); }
    /// Gives the picked colour to the chosen garment.
    void SetCor() { run(Colorindo()); }
    /// Turns the player to face the camera again.
    void Def() { room_.resetTurntable(); }

private:
    void leaveRoom();
    void change(int step);
    void dye(Category category, Color color);
    void storeTypes();
    /// Puts the chosen types on, and stores them.
    Sequence UpdateRoupas();
    /// Colours the chosen garment.
    Sequence Colorindo();
    /// Stores the first run's clothes.
    Sequence PrimaSave();
    /// Puts the stored clothes on.
    Sequence RefleshIni();

    Links links_;
    FittingRoom room_;
    Category escolha_{};              ///< The chosen category.
    Outfit tipo_{};                   ///< The chosen types.
    Color essaCor_ = ClothColours[0]; ///< The picked colour.
};

} // namespace game
