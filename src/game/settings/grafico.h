#pragma once

#include "engine/render/camera.h"
#include "engine/ui/controls.h"
#include "game/settings/settings_page.h"

namespace game {

/// The graphics settings.
class Grafico : public SettingsPage {
public:
    /// In the order of the page.
    enum class Option {
        Res,   ///< Resolution.
        Qualy, ///< Textures and distances.
        AntiA, ///< Multisampling.
        Somb,  ///< Shadows.
        SbRes, ///< The size of the shadow map.
        Ssao,  ///< Ambient occlusion.
        Nmap,  ///< Normal maps and highlights.
        Pos,   ///< Post-processing.
        Nev,   ///< Fog.
        Efe,   ///< Effects and physics.
        Count
    };

    /// The effects of one camera.
    struct CameraEffects {
        AmbientOcclusion& mobssao;
        PostEffect& mobpos;
    };

    /// The way back to the first-run values: a button, and the question that takes its place.
    struct Defaults {
        Object& button;
        Object& question;
        ui::Text& label;
        ui::Text& apply;
        ui::Text& cancel;
    };

    struct Links {
        /// One for each option.
        std::vector<OptionTexts> rows;
        ui::Text& resNat;  ///< The screen's own size.
        ui::Text& loadSet; ///< Shown while the quality changes.
        Defaults defDec;
        ui::Slider& bar; ///< The scrollbar.
        Light& sol;      ///< The sun.
        std::vector<CameraEffects> cameras;
    };

    Grafico(Object& object, Game& game, Links links);

    void frame(float dt) override;

    // Each pair steps an option up ("Mais") and down ("Menos"). Only the resolution wraps round. An option
    // that is only on or off is turned over by either.
    void ResMais() { stepResolution(1); }
    void ResMenos() { stepResolution(-1); }
    void Qmais() { run(stepQuality(1)); }
    void Qmenos() { run(stepQuality(-1)); }
    void AAmais() { step(Option::AntiA, 1); }
    void AAmenos() { step(Option::AntiA, -1); }
    void SombMais() { step(Option::Somb, 1); }
    void SombMenos() { step(Option::Somb, -1); }
    void SbResMais() { step(Option::SbRes, 1); }
    void SbResMenos() { step(Option::SbRes, -1); }
    void SsaoMais() { flip(Option::Ssao); }
    void SsaoMenos() { flip(Option::Ssao); }
    void NorMapMais() { step(Option::Nmap, 1); }
    void NorMapMenos() { step(Option::Nmap, -1); }
    void PosMais() { flip(Option::Pos); }
    void PosMenos() { flip(Option::Pos); }
    void FogMais() { flip(Option::Nev); }
    void FogMenos() { flip(Option::Nev); }
    void FxMais() { flip(Option::Efe); }
    void FxMenos() { flip(Option::Efe); }

    /// Asks whether to go back to the first-run values; drops the question; and goes back to them.
    void DefDecide() { ask(true); }
    void DefCancel();
    void DefZero();
    /// Leaves the page, scrolled back to its top.
    void SaiGrafico() { links_.bar.setValue(0); }

private:
    void takeDefaults() override;
    void load() override;
    Sequence chooseFirstResolution();
    void captureNativeSize();

    void step(Option option, int by);
    void flip(Option option) { values_[option] = values_[option] == 0 ? 1 : 0; }
    void stepResolution(int by);
    Sequence stepQuality(int by);
    void ask(bool asking) const;

    void apply();
    void showTexts() const;
    void showSize() const;

    Links links_;
    EnumArray<Option, int> values_{};
    /// The screen's own size, as it was on the first run.
    IVec2 native_{};
};

} // namespace game
