#pragma once

#include "engine/ui/placement.h"
#include "engine/ui/typeface.h"

#include <map>
#include <optional>
#include <tuple>

namespace engine::ui {

/// One texture that gathers the sprites and letters in use, so that a screen takes few draws.
class Atlas {
public:
    /// Where a picture is to be found.
    struct Region {
        const TextureRef* texture;
        /// Texture coordinates of its bottom left and its top right.
        Box uv;
        /// For a letter: the pixels that it covers, counted from the pen.
        Box pixels;
    };

    Atlas() { reset(FirstSize); }

    const Region& white() const { return white_; }
    /// A copy of about the size `pixels`; a picture that is too large to share is left in its own texture.
    Region sprite(const TextureRef& texture, Vec2 pixels);
    /// `size` and `outline` are in pixels.
    Region glyph(Typeface& typeface, unsigned index, float size, float outline);

    /// Whether something found no room. Regions are then wrong until `makeRoom` has been called.
    bool overflowed() const { return overflowed_; }
    /// Forgets everything; with `grow`, for a screen that did not fit even so, it also becomes larger.
    void makeRoom(bool grow);
    bool canGrow() const { return size_.x < LargestWidth; }

private:
    static constexpr IVec2 FirstSize{1024, 2048};
    static constexpr int LargestWidth = 2048;

    struct Shelf {
        int top, height, used;
    };
    /// The source, and which of its letters and sizes this is.
    using Key = std::tuple<const void*, int, int, int>;

    void reset(IVec2 size);
    std::optional<IVec2> reserve(IVec2 size);
    Region add(const Bitmap& bitmap, bool repeatEdges);
    Region addPlain(Color8 color);

    IVec2 size_{};
    std::shared_ptr<Texture> page_;
    TextureRef pageRef_;
    std::vector<Shelf> shelves_;
    std::map<Key, Region> regions_;
    /// Held so that no new texture can take the address of one in a key.
    std::vector<TextureRef> sources_;
    Region white_{};
    /// Stands in for a picture that is still being painted.
    Region clear_{};
    bool overflowed_ = false;
};

} // namespace engine::ui
