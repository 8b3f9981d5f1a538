/*
 * Paints pixels on first demand under a lock and keeps them until dropped; streamed textures order
 * that work instead of waiting.
 */
#include "engine/render/texture.h"

namespace engine {

bool Texture::ready() const {
    if (!streamed()) return true;
    // Never waits: while another thread holds the lock, as during painting, the answer is false.
    if (const std::unique_lock lock(mutex_, std::try_to_lock); lock && bitmap_) return true;
    if (!ordered_.exchange(true)) order_(shared_from_this());
    return false;
}

void Texture::dropBitmap() const {
    const std::lock_guard lock(mutex_);
    bitmap_.reset();
    ordered_ = false;
}

std::shared_ptr<Bitmap> Texture::painted() const {
    const std::lock_guard lock(mutex_);
    if (!bitmap_) {
        bitmap_ = std::make_shared<Bitmap>(paint_());
        if (!sizeKnown_) size_ = bitmap_->size;
        sizeKnown_ = true;
    }
    return bitmap_;
}

} // namespace engine
