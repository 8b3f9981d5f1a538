#pragma once

#include "engine/render/bitmap.h"

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace engine {

enum class Wrap { Clamp, Repeat };

class Texture;
/// Two handles are equal when they name the same texture.
using TextureRef = std::shared_ptr<const Texture>;

/// A named picture, painted when it is first needed. Texture coordinate (0, 0) is its top left.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    /// Has `bitmap` called on another thread.
    using Order = std::function<void(const TextureRef&)>;
    /// Pixels to be laid over the picture, from its top left.
    struct Patch {
        IVec2 corner;
        Bitmap bitmap;
    };

    /// With `order`, it is streamed: one of many that come and go, for which no frame waits.
    Texture(std::string name, std::function<Bitmap()> paint, Wrap wrap = Wrap::Clamp, Order order = {})
        : name_(std::move(name)), paint_(std::move(paint)), order_(std::move(order)), wrap_(wrap) {}

    const std::string& name() const { return name_; }
    Wrap wrap() const { return wrap_; }
    bool streamed() const { return bool(order_); }
    /// False for a streamed one whose pixels are not there; they are then ordered.
    bool ready() const;
    /// Whether `size` can answer without painting.
    bool sizeKnown() const { return sizeKnown_; }
    IVec2 size() const { return sizeKnown() ? size_ : painted()->size; }
    /// May be asked for on any thread.
    std::shared_ptr<const Bitmap> bitmap() const { return painted(); }
    /// Frees the pixels; they are painted again if asked for.
    void dropBitmap() const;

    /// Changes part of the GPU's copy, as of a glyph atlas, before it is next drawn. `bitmap` knows nothing
    /// of it.
    void patch(Patch patch) { patches_.push_back(std::move(patch)); }
    const std::vector<Patch>& patches() const { return patches_; }
    void dropPatches() const { patches_.clear(); }

private:
    std::shared_ptr<Bitmap> painted() const;

    std::string name_;
    std::function<Bitmap()> paint_;
    Order order_;
    /// Held while painting.
    mutable std::mutex mutex_;
    mutable std::shared_ptr<Bitmap> bitmap_;
    mutable IVec2 size_{};
    mutable std::atomic<bool> sizeKnown_ = false;
    mutable std::atomic<bool> ordered_ = false;
    mutable std::vector<Patch> patches_;
    Wrap wrap_;
};

} // namespace engine
