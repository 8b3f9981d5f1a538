#pragma once

#include "engine/base/lazy.h"
#include "engine/base/type_key.h"
#include "engine/render/texture.h"

#include <condition_variable>
#include <deque>
#include <map>
#include <thread>

namespace art {

using namespace engine;

/// Holds the art that has been made, for as long as the program runs. Safe to use from any thread.
class Library {
public:
    /// With `workers`, textures are painted ahead of need on that many threads; else when first drawn.
    explicit Library(int workers = 0);
    ~Library();

    /// The one `Kit(library)`, made on first use. A kit is a struct of meshes, textures and clips that
    /// never change; materials, which the rules do change, are made anew for each scene.
    template <class Kit>
    const Kit& kit() {
        const auto make = [this]() -> std::shared_ptr<void> { return std::make_shared<Kit>(*this); };
        return *static_cast<const Kit*>(slot(typeKey<Kit>(), make).get().get());
    }

    /// The texture of that name; `paint` is used only the first time, and perhaps on another thread.
    TextureRef texture(const std::string& name, std::function<Bitmap()> paint, Wrap wrap = Wrap::Clamp);

    /// One of a collection too large to keep. A worker paints it when it is wanted, and it shows a frame
    /// later.
    TextureRef streamed(std::string name, std::function<Bitmap()> paint);

    /// Has a worker do something that would otherwise hold up a later frame. Dropped without workers.
    void prepare(std::function<void()> job);
    template <class... Kits>
    void prepareKits() {
        (prepare([this] { kit<Kits>(); }), ...);
    }

private:
    using Slot = Lazy<std::shared_ptr<void>>;

    const Slot& slot(TypeKey key, std::function<std::shared_ptr<void>()> make);
    void paintStreamed(const TextureRef& texture);
    void work(const std::stop_token& stop);

    std::recursive_mutex mutex_;
    std::condition_variable_any jobAdded_;
    std::map<TypeKey, Slot> kits_;
    std::map<std::string, TextureRef> textures_;
    /// The streamed textures that were painted last, which alone keep their pixels.
    std::deque<TextureRef> recent_;
    std::deque<std::function<void()>> jobs_;
    std::vector<std::jthread> workers_;
};

} // namespace art
