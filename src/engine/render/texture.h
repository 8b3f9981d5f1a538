#pragma once

#include "engine/base/lazy.h"
#include "engine/render/bitmap.h"

#include <memory>
#include <string>

namespace engine {

enum class Wrap { Clamp, Repeat };

/// A named picture, painted when it is first needed. Texture coordinate (0, 0) is its top left.
class Texture {
public:
    Texture(std::string name, std::function<Bitmap()> paint, Wrap wrap = Wrap::Clamp)
        : name_(std::move(name)), bitmap_(std::move(paint)), wrap_(wrap) {}

    const std::string& name() const { return name_; }
    Wrap wrap() const { return wrap_; }
    const Bitmap& bitmap() const { return bitmap_.get(); }

    /// For a picture that changes, such as a glyph atlas: it is uploaded again before it is next drawn.
    Bitmap& edit() {
        ++revision_;
        return bitmap_.get();
    }
    int revision() const { return revision_; }

private:
    std::string name_;
    Lazy<Bitmap> bitmap_;
    Wrap wrap_;
    int revision_ = 0;
};

/// Two handles are equal when they name the same texture.
using TextureRef = std::shared_ptr<const Texture>;

} // namespace engine
