/*
 * Keeps texts in step with the language, either by a component that rewrites one text or by a
 * label made for each language.
 */
#include "scenes/common/wording.h"

#include "art/ui/widgets.h"

#include <utility>

namespace scenes {
namespace {

class Wording : public Component {
public:
    Wording(Object& object, ui::Text& text, const game::Phrase& phrase, const game::Language& language)
        : Component(object), text_(text), phrase_(phrase), language_(language) {
        refresh();
    }

    void onActiveChanged(bool) override { refresh(); }
    void lateFrame(float) override { refresh(); }

private:
    void refresh() {
        // The exchange records the current language and returns the one last shown, so the text is
        // set only after a change.
        if (std::exchange(shown_, language_) != language_) text_.set(phrase_[language_]);
    }

    ui::Text& text_;
    game::Phrase phrase_;
    const game::Language& language_;
    // Count is no language to show, so the refresh in the constructor sees a change and writes the
    // first text.
    game::Language shown_ = game::Language::Count;
};

} // namespace

ui::Text& say(const Workshop& workshop, ui::Text& text, const game::Phrase& phrase) {
    text.object().add<Wording>(text, phrase, workshop.game.state.gamePlay.ling);
    return text;
}

game::Translations translations(const Workshop& workshop, ui::Element& parent, const ui::Layout& layout,
                                const game::Phrase& phrase, const ui::TextStyle& style) {
    return {game::Translations::from([&](int language) -> Object& {
        const std::string_view text = phrase[static_cast<game::Language>(language)];
        return workshop.kit<art::Widgets>().label(parent, layout, text, style).object();
    })};
}

} // namespace scenes
