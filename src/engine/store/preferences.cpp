/*
 * Holds the preferences in a map in memory and notes the names of those that changed, so that
 * commit hands only these to the file. Without a file, commit does nothing. After a failed save
 * the names stay noted, and a later commit tries them again.
 */
#include "engine/store/preferences.h"

#include "engine/base/log.h"
#include "engine/store/preference_file.h"

namespace engine {

Preferences::Preferences() = default;

Preferences::Preferences(const std::filesystem::path& folder) : file_(std::make_unique<File>(folder)) {
    values_ = file_->load();
}

Preferences::~Preferences() {
    // Lifts the wait that follows a failed save, so the last changes get one more attempt.
    commitsUntilRetry_ = 0;
    commit();
}

std::string Preferences::read(const TextKey& key) const {
    const std::string* text = std::get_if<std::string>(find(key.name));
    return text ? *text : std::string();
}

const Preferences::Value* Preferences::find(std::string_view name) const {
    const auto entry = values_.find(name);
    return entry == values_.end() ? nullptr : &entry->second;
}

void Preferences::set(std::string_view name, Value value) {
    if (const Value* stored = find(name); stored && *stored == value) return;
    changed_.insert(values_.insert_or_assign(std::string(name), std::move(value)).first->first);
}

void Preferences::commit() {
    // A disk that refuses is asked again about once a second, not in every frame.
    constexpr int CommitsBetweenRetries = 60;
    // Counts down only while there is something to save: after a failure, 60 such calls return
    // here and the 61st tries again.
    if (!file_ || changed_.empty() || commitsUntilRetry_-- > 0) return;

    const std::optional<std::string> fault = file_->save(values_, changed_);
    if (fault && !failing_)
        log::error("Progress cannot be saved ({}); it will be when the disk allows.", *fault);
    if (!fault && failing_) log::info("Progress is being saved again.");
    if (!fault) changed_.clear();
    failing_ = fault.has_value();
    commitsUntilRetry_ = failing_ ? CommitsBetweenRetries : 0;
}

} // namespace engine
