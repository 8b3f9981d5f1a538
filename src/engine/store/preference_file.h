#pragma once

#include "engine/store/preferences.h"

#include <optional>

struct sqlite3;

namespace engine {

/// The SQLite file behind the preferences.
class Preferences::File {
public:
    using Values = std::map<std::string, Value, std::less<>>;

    explicit File(const std::filesystem::path& folder) : path_(folder / "preferences.db") {}
    ~File() { close(); }

    /// All that is stored. A damaged file is moved aside, and reads as empty.
    Values load();
    /// Writes the named values, all or none. Returns what went wrong, if anything did.
    std::optional<std::string> save(const Values& values, const std::set<std::string>& names);

private:
    void open();
    void close();
    Values readAll();
    bool moveAside();

    std::filesystem::path path_;
    sqlite3* database_ = nullptr;
    /// The file may hold progress that could not be read, which a first run's values must not replace.
    bool unread_ = false;
};

} // namespace engine
