#pragma once

#include "engine/render/bitmap.h"

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

namespace engine {

enum class Wrap { Clamp, Repeat };

/// A named picture, painted when it is first needed. Texture coordinate (0, 0) is its top left.
class Texture {
public:
    Texture(std::string name, std::function<Bitmap()> paint, Wrap wrap = Wrap::Clamp)
        : name_(std::move(name)), paint_(std::move(paint)), wrap_(wrap) {}

    const std::string& name() const { return name_; }
    Wrap wrap() const { return wrap_; }
    /// May be asked for on any thread.
    std::shared_ptr<const Bitmap> bitmap() const { return painted(); }
    IVec2 size() const {
        const std::lock_guard lock(mutex_);
        return bitmap_ || droppedSize_ == IVec2(0) ? painted()->size : droppedSize_;
    }
    /// Frees the pixels once the GPU has a copy; they are painted again if asked for. Edited ones stay.
    void dropBitmap() const {
        const std::lock_guard lock(mutex_);
        if (bitmap_ && revision_ == 0) droppedSize_ = std::exchange(bitmap_, nullptr)->size;
    }

    /// For a picture that changes, such as a glyph atlas: it is uploaded again before it is next drawn.
    Bitmap& edit() {
        ++revision_;
        return *painted();
    }
    int revision() const { return revision_; }

private:
    std::shared_ptr<Bitmap> painted() const {
        const std::lock_guard lock(mutex_);
        if (!bitmap_) bitmap_ = std::make_shared<Bitmap>(paint_());
        return bitmap_;
    }

    std::string name_;
    std::function<Bitmap()> paint_;
    mutable std::recursive_mutex mutex_;
    mutable IVec2 droppedSize_{};
    mutable std::shared_ptr<Bitmap> bitmap_;
    Wrap wrap_;
    int revision_ = 0;
};

/// Two handles are equal when they name the same texture.
using TextureRef = std::shared_ptr<const Texture>;

} // namespace engine
