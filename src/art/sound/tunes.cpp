/*
 * Wraps each written piece of music in a stereo clip that arranges and performs it when opened, so
 * constructing `Tunes` costs little.
 */
#include "art/sound/tunes.h"

#include "art/sound/performance.h"

#include <algorithm>

namespace art {
namespace {

// The clip keeps a reference to `written`, so pass only pieces that outlive every clip, never a
// temporary.
template <class Written>
ClipRef clipOf(const Written& written) {
    const float seconds = music::secondsOf(written);
    return std::make_shared<const AudioClip>(AudioClip{
        .name = std::string(written.name), .seconds = seconds, .channels = 2, .open = [&written, seconds] {
            return music::perform(music::arrange(written), seconds);
        }});
}

} // namespace

Tunes::Tunes(Library&) : victory(clipOf(music::Victory)), defeat(clipOf(music::Defeat)) {
    std::ranges::transform(music::TitlePieces, title.begin(), clipOf<music::Piece>);
    std::ranges::transform(music::AreaPieces, areas.begin(), clipOf<music::Piece>);
    std::ranges::transform(music::DuelPieces, duels.begin(), clipOf<music::Piece>);
}

} // namespace art
