#pragma once

#include "engine/ui/graphics.h"
#include "game/state/behaviour.h"
#include "game/state/keys.h"
#include "game/state/phrase.h"

namespace game {

constexpr int LanguageCount = static_cast<int>(Language::Count);

/// A button for each language, and a marker that stands on the chosen one.
struct LanguageButtons {
    Refs<ui::Element, LanguageCount> buttons;
    ui::Element& marker;

    void mark(Language language) const { marker.setPosition(buttons[static_cast<int>(language)].position()); }
};

/// The same thing in each language, of which one is shown.
struct Translations : Refs<Object, LanguageCount> {
    void show(Language language) const {
        for (int i = 0; i < LanguageCount; ++i) (*this)[i].setShown(i == static_cast<int>(language));
    }
};

/// A text on the screen, and which row of its owner's table of words it shows.
template <class Word>
struct Label {
    Word word;
    ui::Text& text;
};

/// A screen with the three language buttons. A language chosen on any of them is kept at once: the first
/// screen has no settings page to store it, and the title's would otherwise put back the stored one.
class LanguageChooser : public Behaviour {
public:
    /// Portuguese, English and Spanish.
    void Portugues() { choose(Language::Portuguese); }
    void Ingles() { choose(Language::English); }
    void Espanhol() { choose(Language::Spanish); }

protected:
    using Behaviour::Behaviour;

    Language language() const { return state.gamePlay.ling; }

    void choose(Language language) {
        state.gamePlay.ling = language;
        prefs.write(key::Ling, static_cast<int>(language));
    }

    template <class Word>
    void translate(const std::vector<Label<Word>>& labels, const EnumArray<Word, Phrase>& words) const {
        for (const Label<Word>& label : labels) label.text.set(words[label.word][language()]);
    }
};

} // namespace game
