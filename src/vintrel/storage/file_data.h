#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace vintrel {

class Table;

/// The account record: what ties this device to a backend account, with the game's save inside.
struct FileData {
    /// Both are secrets: the token signs for the account, and the platform id can load it.
    std::string gameToken;
    std::string gameID;
    std::string gameData = "{}";
    int gameDataVersion = 0;
    bool gameRate = false;
    std::map<std::string, std::string> timeCounters;
    /// The JSON text of each extra table.
    std::map<std::string, std::string> appendData;

    /// The stored form, in which the save is a nested value, or null when it is not JSON.
    nlohmann::json toJson() const;
    /// Reads the stored form.
    void toObject(const Table& stored);
    /// Reads the server's copy, which is the stored form or the server's own.
    void toObjectFromNet(const Table& record);

    /// How often the game was saved into this record, which tells the newer of two copies of one account;
    /// none for a record from before the count, from a server that keeps its own form, or whose count
    /// is damaged.
    std::optional<std::int64_t> saveCount() const;
    /// None takes the count away.
    void setSaveCount(std::optional<std::int64_t> saves);
    /// A count that is there but no whole number from 0 to the largest, as a damaged server record holds.
    bool saveCountDamaged() const;
    /// One save more, as far as the count can tell it.
    void countSave();
    /// The count of another copy, damaged or not, as it is.
    void takeSaveCountOf(const FileData& copy);

    /// The largest count, the largest whole number that every reader of JSON keeps exactly.
    static constexpr std::int64_t kMaxSaveCount = (std::int64_t{1} << 53) - 1;
};

}  // namespace vintrel
