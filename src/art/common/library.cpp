/*
 * Makes shared art once per key or name and lets worker threads take jobs from one queue. The
 * mutex guards the maps, the queue and the list of recent textures, but is released while a
 * worker's job runs.
 */
#include "art/common/library.h"

namespace art {

Library::Library(int workers) {
    for (int i = 0; i < workers; ++i)
        workers_.emplace_back([this](const std::stop_token& stop) { work(stop); });
}

Library::~Library() {
    // All are told to stop before any is joined, so that they wind down together. Jobs still
    // queued are dropped.
    for (std::jthread& worker : workers_) worker.request_stop();
    for (std::jthread& worker : workers_) worker.join();
}

const Library::Slot& Library::slot(TypeKey key, std::function<std::shared_ptr<void>()> make) {
    const std::lock_guard lock(mutex_);
    // Map nodes never move, so the reference outlives the lock. For a known key, the new `make` is
    // ignored.
    return kits_.try_emplace(key, std::move(make)).first->second;
}

TextureRef Library::texture(const std::string& name, std::function<Bitmap()> paint, Wrap wrap) {
    const std::lock_guard lock(mutex_);
    TextureRef& texture = textures_[name];
    if (!texture) {
        texture = std::make_shared<Texture>(name, std::move(paint), wrap);
        // `prepare` locks the mutex again on this thread, which is why it is recursive.
        prepare([texture] { texture->bitmap(); });
    }
    return texture;
}

TextureRef Library::streamed(std::string name, std::function<Bitmap()> paint) {
    Texture::Order order;
    if (!workers_.empty())
        order = [this](const TextureRef& texture) { prepare([this, texture] { paintStreamed(texture); }); };
    return std::make_shared<Texture>(std::move(name), std::move(paint), Wrap::Clamp, std::move(order));
}

void Library::paintStreamed(const TextureRef& texture) {
    constexpr std::size_t MostKept = 24;
    texture->bitmap();
    const std::lock_guard lock(mutex_);
    // A repainted texture moves to the back. Listed twice, it would lose its new pixels when the
    // older entry left.
    std::erase(recent_, texture);
    recent_.push_back(texture);
    for (; recent_.size() > MostKept; recent_.pop_front()) recent_.front()->dropBitmap();
}

void Library::prepare(std::function<void()> job) {
    if (workers_.empty()) return;
    const std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
    jobAdded_.notify_one();
}

void Library::work(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    // With jobs left, `wait` returns true even after a stop request, hence the second check.
    while (jobAdded_.wait(lock, stop, [this] { return !jobs_.empty(); }) && !stop.stop_requested()) {
        const std::function<void()> job = std::move(jobs_.front());
        jobs_.pop_front();
        lock.unlock();
        try {
            job();
        } catch (const std::exception&) {
            // Whoever needs the result will do the job again, and meet the fault where it can be reported.
        }
        lock.lock();
    }
}

} // namespace art
