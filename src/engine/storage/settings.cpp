/*
 * Keeps settings as text, which the typed getters and setters convert on the way out and in. A
 * lookup asks the unsaved changes first and then the stored values. A setter notes its change as
 * unsaved, and a save then writes all unsaved changes in one transaction; while a group is open
 * that save is held back until the outermost group ends.
 */
#include "engine/storage/settings.h"

#include <charconv>
#include <set>
#include <utility>

#include <fmt/core.h>

#include "engine/core/errors.h"
#include "engine/storage/settings_file.h"

namespace engine {
namespace {

// The whole text must be a number that fits the type: for an int "12" gives 12, while "12px", an
// empty text and a number out of range give the fallback.
template <class Number>
Number Parse(const std::string* text, Number fallback) {
    if (text == nullptr) return fallback;
    Number number{};
    const char* end = text->data() + text->size();
    const auto [rest, error] = std::from_chars(text->data(), end, number);
    return error == std::errc() && rest == end ? number : fallback;
}

}  // namespace

/// What is on disk, overlaid by the changes that have not reached it: those of an open group, and
/// those of failed writes, which go along with the next one.
class Settings::Store {
public:
    std::optional<std::filesystem::path> setAsideFile;
    std::function<void(const std::string&)> onWriteFailure;

    explicit Store(const std::filesystem::path& file) {
        try {
            file_.emplace(file);
        } catch (const SettingsFile::Error& error) {
            // Only damaged content justifies beginning anew; trouble with the disk or the rights
            // goes up to the Settings constructor. The failed attempt has already closed its
            // database, as SetAside requires.
            if (!error.damaged) throw;
            setAsideFile = SettingsFile::SetAside(file);
            file_.emplace(file);
        }
    }

    /// Failed writes get a last try, in case the disk has room again.
    ~Store() {
        // Without a handler a failure here stays silent, as what the handler refers to may be gone
        // by now.
        onWriteFailure = nullptr;
        Save();
    }

    const std::string* Find(std::string_view key) const {
        const auto change = unsaved_.find(key);
        if (change == unsaved_.end()) return FindStored(key);
        // A change without a value is a pending deletion and must hide the value that is still
        // stored.
        return change->second ? &*change->second : nullptr;
    }

    bool Set(std::string_view key, std::optional<std::string> value) {
        const std::string* stored = FindStored(key);
        // Nothing needs writing when the value is already stored, or when a key to delete is not.
        // A pending change is dropped as well: with "1" stored and "2" left from a failed write,
        // setting "1" just forgets the "2".
        if (stored ? value == *stored : !value) {
            unsaved_.erase(std::string(key));
            return true;
        }
        unsaved_[std::string(key)] = std::move(value);
        return Save();
    }

    bool Together(const std::function<void()>& writes) {
        // If `writes` throws, this copy takes back the group's changes alone; those left from
        // earlier failed writes stay pending.
        SettingsFile::Changes before = unsaved_;
        ++openGroups_;
        try {
            writes();
        } catch (...) {
            --openGroups_;
            unsaved_ = std::move(before);
            throw;
        }
        --openGroups_;
        return Save();
    }

    bool TakeBackFileWithoutJournal(const std::function<bool(std::string_view)>& keep) {
        const auto& before = file_->StoredWithoutJournal();
        if (!before) return false;
        std::set<std::string, std::less<>> keys;
        // Keys absent from the earlier content are needed too, since they have to be deleted. With
        // a=2 and b=3 stored and only a=1 before, a goes back to 1 and b goes away. They are
        // gathered in a set of their own because Set alters unsaved_.
        for (const auto* values : {&file_->Stored(), &*before}) {
            for (const auto& [key, value] : *values) keys.insert(key);
        }
        for (const auto& [key, value] : unsaved_) keys.insert(key);
        return Together([&] {
            for (const std::string& key : keys) {
                if (keep(key)) continue;
                const auto found = before->find(key);
                Set(key, found == before->end() ? std::nullopt : std::optional(found->second));
            }
        });
    }

private:
    const std::string* FindStored(std::string_view key) const {
        const auto found = file_->Stored().find(key);
        return found == file_->Stored().end() ? nullptr : &found->second;
    }

    bool Save() {
        // Inside a group true means only that the change is noted; the outermost Together returns
        // the result of the write.
        if (openGroups_ > 0 || unsaved_.empty()) return true;
        try {
            file_->Write(unsaved_);
            // Reached only when the write went through, so that a failed one leaves its changes
            // for the next save.
            unsaved_.clear();
            return true;
        } catch (const SettingsFile::Error& error) {
            Report(error.what());
            return false;
        }
    }

    /// The handler may itself write, and fail, without being called again.
    void Report(const std::string& reason) {
        const auto handler = std::exchange(onWriteFailure, nullptr);
        if (handler) handler(reason);
        // A handler that was installed during the call keeps its place.
        if (!onWriteFailure) onWriteFailure = handler;
    }

    std::optional<SettingsFile> file_;
    SettingsFile::Changes unsaved_;
    int openGroups_ = 0;
};

Settings::Settings(const std::filesystem::path& file) {
    try {
        store_ = std::make_unique<Store>(file);
    } catch (const SettingsFile::Error& error) {
        throw StartUpError(
            fmt::format("The settings store {} cannot be used: {}.", file.string(), error.what()));
    }
}

Settings::~Settings() = default;

const std::optional<std::filesystem::path>& Settings::SetAsideFile() const {
    return store_->setAsideFile;
}

void Settings::OnWriteFailure(std::function<void(const std::string& reason)> handler) {
    store_->onWriteFailure = std::move(handler);
}

bool Settings::HasKey(std::string_view key) const {
    return store_->Find(key) != nullptr;
}

std::string Settings::GetString(std::string_view key, std::string_view fallback) const {
    const std::string* text = store_->Find(key);
    return text ? *text : std::string(fallback);
}

int Settings::GetInt(std::string_view key, int fallback) const {
    return Parse(store_->Find(key), fallback);
}

float Settings::GetFloat(std::string_view key, float fallback) const {
    return Parse(store_->Find(key), fallback);
}

bool Settings::GetBool(std::string_view key, bool fallback) const {
    // Any number but 0 counts as true; a text such as "true" is no number and gives the fallback.
    return GetInt(key, fallback ? 1 : 0) != 0;
}

bool Settings::SetString(std::string_view key, std::string_view value) {
    return store_->Set(key, std::string(value));
}

bool Settings::SetInt(std::string_view key, int value) {
    return store_->Set(key, std::to_string(value));
}

bool Settings::SetFloat(std::string_view key, float value) {
    // This gives the shortest text that reads back as the same float, so 0.1f is stored as "0.1".
    return store_->Set(key, fmt::format("{}", value));
}

bool Settings::SetBool(std::string_view key, bool value) {
    return SetInt(key, value ? 1 : 0);
}

bool Settings::DeleteKey(std::string_view key) {
    return store_->Set(key, std::nullopt);
}

bool Settings::Together(const std::function<void()>& writes) {
    return store_->Together(writes);
}

bool Settings::TakeBackFileWithoutJournal(const std::function<bool(std::string_view key)>& keep) {
    return store_->TakeBackFileWithoutJournal(keep);
}

}  // namespace engine
