#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The key-value settings store. A write has reached the disk when its call returns true; when it
/// returns false the failure handler has been told, and the value holds in memory until a later
/// write can take it along.
/// Writing what is already stored costs nothing.
class Settings {
public:
    /// A damaged file is set aside and a new one begun; a StartUpError when none can be made.
    explicit Settings(const std::filesystem::path& file);
    ~Settings();

    /// Where a damaged store was put on opening.
    const std::optional<std::filesystem::path>& SetAsideFile() const;
    void OnWriteFailure(std::function<void(const std::string& reason)> handler);

    bool HasKey(std::string_view key) const;
    std::string GetString(std::string_view key, std::string_view fallback = "") const;
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    bool GetBool(std::string_view key, bool fallback = false) const;

    bool SetString(std::string_view key, std::string_view value);
    bool SetInt(std::string_view key, int value);
    bool SetFloat(std::string_view key, float value);
    bool SetBool(std::string_view key, bool value);
    bool DeleteKey(std::string_view key);

    /// Stores all that `writes` sets as one: after a crash either all of it is there or none.
    bool Together(const std::function<void()>& writes);

    /// Puts back what the file itself held on opening, as its last checkpoint left it, in place of what
    /// the journal beside it laid over that, as one write: a journal that came from another store's file
    /// brought that store's values. The keys that `keep` holds to stay as they are. False, and nothing
    /// changed, when there was no journal or the file alone could not be read.
    bool TakeBackFileWithoutJournal(const std::function<bool(std::string_view key)>& keep);

private:
    class Store;
    std::unique_ptr<Store> store_;
};

}  // namespace engine
