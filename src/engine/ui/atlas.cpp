/*
 * Packs reduced sprites and drawn letters into one texture. sprite and glyph look a picture up by
 * its source and size, and only for a new key does add reserve room on a shelf and patch the
 * pixels into the page. Room is not given back piece by piece: when a picture finds none,
 * overflowed_ is set, and the caller has to call makeRoom and then ask for its regions again.
 */
#include "engine/ui/atlas.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace engine::ui {
namespace {

/// Pixels kept around each picture, so that filtering does not reach its neighbours.
constexpr int Margin = 2;
// The longer side, in pixels, that a sprite may have after its reduction and still be copied into
// the page.
constexpr int LargestSprite = 320;
constexpr Box WholeTexture{{0, 1}, {1, 0}};

/// Each pixel is the mean of `factor` x `factor` of the source's.
Bitmap reduced(const Bitmap& source, int factor) {
    // The division rounds down: a width of 101 halved gives 50, and the last column is not read.
    Bitmap result(source.size / factor);
    for (int y = 0; y < result.size.y; ++y) {
        for (int x = 0; x < result.size.x; ++x) {
            glm::ivec4 sum(0);
            for (int k = 0; k < factor * factor; ++k)
                sum += glm::ivec4(source.at(x * factor + k % factor, y * factor + k / factor));
            result.at(x, y) = Color8(sum / (factor * factor));
        }
    }
    return result;
}

/// The largest power of two by which a picture can be reduced and still have a texel for nearly each pixel.
int reductionFor(IVec2 size, Vec2 pixels) {
    int factor = 1;
    // A picture of 400 pixels wanted at 100 is halved to 200 and to 100, but not to 50, which is
    // below 90: the factor is 4. The floor of 4 pixels ends the loop even for a wanted size of
    // zero.
    while (glm::all(glm::greaterThanEqual(Vec2(size / (factor * 2)), glm::max(pixels * 0.9f, 4.0f))))
        factor *= 2;
    return factor;
}

} // namespace

void Atlas::reset(IVec2 size) {
    if (size != size_)
        pageRef_ = page_ = std::make_shared<Texture>("ui/atlas", [size] { return Bitmap(size); });
    size_ = size;
    page_->dropPatches();
    shelves_.clear();
    regions_.clear();
    // The keys in regions_ hold the addresses of these textures, so they are let go only after the
    // keys.
    sources_.clear();
    overflowed_ = false;
    white_ = addPlain(Color8(255));
    clear_ = addPlain(Color8(0));
}

Atlas::Region Atlas::addPlain(Color8 color) {
    // Both corners are the same point, so whatever is drawn with it samples one plain colour.
    const Vec2 centre = add(Bitmap(IVec2(2), color), true).uv.centre();
    return {&pageRef_, {centre, centre}};
}

void Atlas::makeRoom(bool grow) {
    reset(grow ? size_ * 2 : size_);
}

std::optional<IVec2> Atlas::reserve(IVec2 size) {
    const auto suits = [&](const Shelf& shelf) {
        // A shelf may be about a third higher than the picture: one of height 30 goes on a shelf
        // of up to 45, since 30 * 4 + 16 = 136 covers 45 * 3 = 135. Lower pictures open a shelf of
        // their own rather than waste the height.
        return size.y <= shelf.height && size.y * 4 + 16 >= shelf.height * 3 &&
               shelf.used + size.x <= size_.x;
    };
    auto shelf = std::ranges::find_if(shelves_, suits);
    if (shelf == shelves_.end()) {
        const int top = shelves_.empty() ? 0 : shelves_.back().top + shelves_.back().height;
        if (top + size.y > size_.y || size.x > size_.x) return {};
        shelf = shelves_.insert(shelf, {top, size.y, 0});
    }
    return IVec2(std::exchange(shelf->used, shelf->used + size.x), shelf->top);
}

Atlas::Region Atlas::add(const Bitmap& bitmap, bool repeatEdges) {
    const auto slot = reserve(bitmap.size + 2 * Margin);
    overflowed_ |= !slot;
    if (!slot) return white_;
    const IVec2 corner = *slot + Margin;
    Bitmap framed(bitmap.size + 2 * Margin);
    for (int y = -Margin; y < bitmap.size.y + Margin; ++y) {
        for (int x = -Margin; x < bitmap.size.x + Margin; ++x) {
            const IVec2 from = glm::clamp(IVec2(x, y), IVec2(0), bitmap.size - 1);
            Color8& pixel = framed.at(Margin + x, Margin + y) = bitmap.at(from.x, from.y);
            // A letter's margin is transparent but keeps the edge's colour, so filtering fades it
            // out without mixing in another one.
            if (!repeatEdges && from != IVec2(x, y)) pixel.a = 0;
        }
    }
    page_->patch({*slot, std::move(framed)});
    const Vec2 min = Vec2(corner) / Vec2(size_), max = Vec2(corner + bitmap.size) / Vec2(size_);
    // Rows count downwards, so the bottom left corner has the larger v.
    return {&pageRef_, {{min.x, max.y}, {max.x, min.y}}};
}

Atlas::Region Atlas::sprite(const TextureRef& texture, Vec2 pixels) {
    if (!texture->sizeKnown() && !texture->ready()) return clear_;
    const IVec2 size = texture->size();
    const int factor = reductionFor(size, pixels);
    // This region points to the caller's own reference, which must outlive it.
    if (std::max(size.x, size.y) / factor > LargestSprite) return {&texture, WholeTexture};
    const Key key{texture.get(), factor, 0, 0};
    if (const auto known = regions_.find(key); known != regions_.end()) return known->second;
    // Not entered in regions_, so the next call asks the texture again.
    if (!texture->ready()) return clear_;
    sources_.push_back(texture);
    const Bitmap copy = reduced(*texture->bitmap(), factor);
    // A streamed one would be missing for a frame when it is next wanted.
    if (!texture->streamed()) texture->dropBitmap();
    return regions_[key] = add(copy, true);
}

Atlas::Region Atlas::glyph(Typeface& typeface, unsigned index, float size, float outline) {
    // Sizes are told apart by quarters of a pixel: 12.0 and 12.1 both give 48 and share one
    // drawing, while 12.2 gives 49.
    const auto quarters = [](float pixels) { return static_cast<int>(std::lround(pixels * 4)); };
    const auto [entry, isNew] = regions_.try_emplace({&typeface, index, quarters(size), quarters(outline)});
    if (isNew) {
        const auto [bitmap, offset] = typeface.draw(index, size, outline);
        // A letter without pixels, such as a space, takes no room in the page.
        entry->second = bitmap.pixels.empty() ? white_ : add(bitmap, false);
        entry->second.pixels = {Vec2(offset), Vec2(offset + bitmap.size)};
    }
    return entry->second;
}

} // namespace engine::ui
