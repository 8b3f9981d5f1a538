#pragma once

#include "engine/ui/graphics.h"
#include "game/state/behaviour.h"
#include "game/state/phrase.h"

namespace game {

/// The two texts of one option.
struct OptionTexts {
    ui::Text& label;
    ui::Text& value;

    void show(std::string_view labelText, std::string_view valueText) const {
        label.set(labelText);
        value.set(valueText);
    }
};

/// A page of options. Its buttons change values in memory only; while it is enabled, every frame applies,
/// shows and stores them.
class SettingsPage : public Behaviour {
public:
    void start() override { PrimaVez(); }

    /// Takes the built-in values on a first run, and the stored ones ever after.
    void PrimaVez() {
        if (prefs.read(hasRun_) != 0) return load();
        takeDefaults();
        run(PrimaSave());
    }

protected:
    /// `hasRunKey` names the stored flag that tells a first run from a later one.
    SettingsPage(Object& object, Game& game, std::string label, std::string_view hasRunKey)
        : Behaviour(object, game, std::move(label)), hasRun_{hasRunKey} {}

    Language language() const { return state.gamePlay.ling; }

private:
    virtual void takeDefaults() = 0;
    virtual void load() = 0;

    /// Ends the first run, once the options themselves have been stored.
    Sequence PrimaSave() {
        co_await wait(0.2f);
        prefs.write(hasRun_, 1);
    }

    IntKey hasRun_;
};

} // namespace game
