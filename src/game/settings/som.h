#pragma once

#include "engine/audio/audio_source.h"
#include "game/settings/settings_page.h"

namespace game {

/// The audio settings: master volume and background music.
class Som : public SettingsPage {
public:
    struct Links {
        OptionTexts txt; ///< The volume.
        ui::Image& bar;  ///< Its fill shows the volume.
        OptionTexts musicTxt;
        ui::Text& footnote;
        /// What keeps the scene's music going; it runs only while music is on.
        Component& monoMusic;
        AudioSource& audMusic;
        /// The tunes of which one starts when music is switched on.
        std::vector<ClipRef> clip;
    };

    Som(Object& object, Game& game, Links links)
        : SettingsPage(object, game, "Som", "defSom"), links_(std::move(links)) {}

    void frame(float dt) override;

    /// Louder, and quieter.
    void Mais() { setVolume(volG_ + 1); }
    void Menos() { setVolume(volG_ - 1); }
    void MusicOnOff();

private:
    void takeDefaults() override;
    void load() override;
    void setVolume(int tenths) { volG_ = std::clamp(tenths, 0, 10); }
    void PlayMusic();
    void StopMusic();

    Links links_;
    int volG_ = 0; ///< The master volume in tenths, so that no run of presses drifts off the grid.
};

} // namespace game
