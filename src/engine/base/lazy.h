#pragma once

#include <functional>
#include <mutex>
#include <optional>

namespace engine {

/// A value that is made when it is first asked for, once, on whichever thread asks first.
template <class T>
class Lazy {
public:
    explicit Lazy(std::function<T()> make) : make_(std::move(make)) {}

    T& get() const {
        const std::lock_guard lock(mutex_);
        if (!value_) value_.emplace(make_());
        return *value_;
    }

private:
    std::function<T()> make_;
    mutable std::mutex mutex_;
    mutable std::optional<T> value_;
};

} // namespace engine
