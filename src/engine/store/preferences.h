#pragma once

#include <filesystem>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <variant>

namespace engine {

/// A stored number. Missing, of another type or outside `min`..`max`, it reads as `firstRun`.
template <class T>
struct NumberKey {
    std::string_view name;
    T firstRun = 0;
    T min = std::numeric_limits<T>::lowest();
    T max = std::numeric_limits<T>::max();
};
using IntKey = NumberKey<int>;
using FloatKey = NumberKey<float>;

/// A stored text. Missing or of another type, it reads as empty.
struct TextKey {
    std::string_view name;
};

/// Settings and progress. They are read and written in memory; `commit` puts what changed on the disk.
class Preferences {
public:
    using Value = std::variant<int, float, std::string>;

    /// A store that lives in memory alone.
    Preferences();
    /// Opens the store in that folder. A damaged one is moved aside and an empty one begun.
    explicit Preferences(const std::filesystem::path& folder);
    ~Preferences();

    template <class T>
    T read(const NumberKey<T>& key) const {
        const T* value = std::get_if<T>(find(key.name));
        return value && *value >= key.min && *value <= key.max ? *value : key.firstRun;
    }
    std::string read(const TextKey& key) const;

    /// Writing the value that a key already has costs one look-up.
    void write(const IntKey& key, int value) { set(key.name, value); }
    void write(const FloatKey& key, float value) { set(key.name, value); }
    void write(const TextKey& key, std::string value) { set(key.name, std::move(value)); }

    /// The value as it is stored, unchecked; null if there is none.
    const Value* find(std::string_view name) const;
    void set(std::string_view name, Value value);

    /// Writes all changes in one transaction. If the disk refuses, that is logged once, and the changes
    /// are kept for a later call.
    void commit();

private:
    class File;

    std::unique_ptr<File> file_;
    std::map<std::string, Value, std::less<>> values_;
    std::set<std::string> changed_;
    bool failing_ = false;
    int commitsUntilRetry_ = 0;
};

} // namespace engine
