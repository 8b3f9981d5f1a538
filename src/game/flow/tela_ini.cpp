/*
 * Runs the title scene from one variable, tela_: the button methods only set it, and frame()
 * derives the visible page, the title's place and the settings components from it. Ini() leaves
 * the splash page after a second, and from then on the backdrop moves. StartTeste() shows the
 * loading panel and leads to the stage through GoStage().
 */
#include "game/flow/tela_ini.h"

#include "game/state/keys.h"

namespace game {
namespace {

constexpr Vec3 TitleInFront{0.1f, 0.88f, 2}, TitleAside{1.6f, 1.4f, 3.2f};
constexpr float TitleRate = 4;

// Rows follow the order of Word, and columns are Portuguese, English and Spanish; a new word needs
// its row at the same position.
constexpr EnumArray<TelaIni::Word, Phrase> Words{{{
    {" ", "Tarvolo", "Tarvolo"},
    {"Jogo Solo", "Single Player", "Un jugador"},
    {"Multi jogador", "Multi Player", "Multijugador"},
    {"Opções", "Options", "Opciones"},
    {"Cancelar", "Cancel", "Cancelar"},
    {"Sair", "Exit", "Salir"},
    {"voltar", "Return", "Regresar"},
    {"Voltar", "Return", "Regresar"},
    {"GamePlay", "GamePlay", "Opciones de juego"},
    {"Controles", "Controls", "Control de juego"},
    {"Áudio", "Audio", "Audio"},
    {"Gráficos", "Graphics", "Gráficos"},
    {"Modo Livre", "Free mode", "Modo libre"},
    {"Carregando", "Loading", "Cargando"},
}}};

} // namespace

Sequence TelaIni::Ini() {
    backdrop_.veil();
    state.menu.din = prefs.read(key::Din);
    co_await wait(1);
    tela_ = Page::Title;
    if (!links_.audMusic.playing()) links_.audMusic.play(random.pick(links_.music));
}

void TelaIni::frame(float dt) {
    if (tela_ != Page::Splash) backdrop_.advance(dt);
    for (int page = 0; page < PageCount; ++page) links_.tl[page].setShown(tela_ == static_cast<Page>(page));
    links_.titu.approachLocalPosition(tela_ == Page::Title ? TitleInFront : TitleAside, TitleRate, dt);
    // Other pages leave the components as they were: on when reached from the options, off when
    // reached from the title.
    if (tela_ == Page::Title || tela_ == Page::Options) switchSettings(tela_ == Page::Options);

    links_.set.mark(language());
    links_.avisoMulti.show(language());
    translate(links_.idi, Words);
}

void TelaIni::switchSettings(bool on) {
    for (Component& settings : links_.hub) settings.setEnabled(on);
}

void TelaIni::Volta() {
    // This relies on the order of Page: Audio goes back to Options, Options and Multi go back to
    // Title, and Splash and Title stay.
    if (tela_ > Page::Title) tela_ = tela_ > Page::Options ? Page::Options : Page::Title;
}

void TelaIni::StartTeste() {
    links_.load.show();
    run(GoStage());
}

Sequence TelaIni::GoStage() {
    state.menu.clockS = state.menu.clockM = 0;
    co_await wait(0.2f);
    game.nextScene = SceneId::Stage00;
}

} // namespace game
