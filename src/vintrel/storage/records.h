#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "vintrel/storage/file_data.h"

namespace engine {
class Engine;
}

namespace vintrel {

class Runtime;

/// The account record and the system record of one backend. Every change is on disk when its call returns.
class Records {
public:
    /// Stores the game and counts the save.
    void SaveGameData(std::string gameDataStr);
    /// Puts another copy's game in place of the record's, with its version and its count of saves.
    void TakeGame(const FileData& copy);
    std::optional<std::int64_t> SaveCount() const { return gameFile_.saveCount(); }
    /// "{}" in a new record; after a restart, the same content written anew.
    const std::string& GetGameData() const { return gameFile_.gameData; }
    void SetGameDataVersion(int version);
    int GetGameDataVersion() const { return gameFile_.gameDataVersion; }
    /// The whole record as JSON text, secrets included.
    std::string GetUploadData() const;

    /// Stores an extra table in the record; anything but an object is ignored.
    void AddAppendData(const std::string& key, const nlohmann::json& dataTable);
    /// An empty table when there is none.
    nlohmann::json GetAppendData(const std::string& key) const;

    bool IsRatingApp() const { return gameFile_.gameRate; }
    void RatingApp();

    /// Starts or restarts a timer, as if `timeOffset` seconds ago.
    void ScheduleTimer(const std::string& key, double timeOffset);
    /// Seconds since the timer started, or -1 when there is no such timer.
    double GetTimerInterval(const std::string& key) const;

    /// The backend's user number; 0 until an answer has carried one.
    int GetUID() const { return uid_; }
    /// The name that the server last confirmed.
    const std::optional<std::string>& GetUserName() const { return userName_; }

    /// Lower-case letters and digits from the game's generator: fit for tickets, not for secrets.
    std::string RandomString32();

    /// The settings key under which this backend's own value of `key` is kept.
    std::string BackendKey(const std::string& key) const;
    /// Whether a settings key holds the account record or the system record of a backend.
    static bool IsRecordKey(std::string_view key);

    /// Resets what is stored, but not what is in memory: the next save writes that back.
    void ClearRecordData();

    /// The record holds a game but came without an account, which the login makes anew: the backend
    /// has nothing of this game until the next upload.
    bool MustRefillBackend() const { return mustRefillBackend_; }
    /// The backend of this installation alone had lost the record's account on starting, so the record's
    /// game is newer than whatever that backend holds.
    bool AccountLost() const { return accountLost_; }
    /// The stored record could not be read at all, and was kept aside as a copy in its place.
    bool RecordSetAside() const { return recordSetAside_; }

    // For the client's own subjects.

    const FileData& GameFile() const { return gameFile_; }
    void ChangeGameFile(const std::function<void(FileData&)>& change);
    /// Changes the system record; a value that is not given stays.
    void RememberUser(std::optional<int> uid, std::optional<std::string> userName);
    /// Writes a copy of the record to the data folder, unless a copy there holds its game already (see
    /// `CopyKeptAlready`), and gives the file that holds it; none when it could not be written.
    std::optional<std::filesystem::path> KeepCopyOfRecord() const;
    /// Writes the server's copy of the record beside it, under a name of its own so that neither copy
    /// takes the other's place, unless a copy holds its game already, and says whether it is there.
    bool KeepServerCopy(const FileData& server) const;
    /// Keeps a copy of a record that is not this installation's, and begins both records anew in its
    /// place. False, and nothing changed, when no copy could be kept.
    bool SetRecordAside();

protected:
    explicit Records(Runtime& runtime);

private:
    void loadFile();
    /// Drops what ties the record to an account that its backend has lost, and keeps the game.
    void ForgetLostAccount();
    void saveFile() const;
    void loadSystem();
    void saveSystem() const;
    /// Where older installations kept the record.
    std::filesystem::path getFilePath() const;
    void ConvertOldFile() const;
    std::optional<std::filesystem::path> KeepCopy(std::string_view text,
                                                  const char* name = "record-copy.json") const;

    Runtime& runtime_;
    engine::Engine& engine_;
    std::string fileKey_;
    std::string systemKey_;
    FileData gameFile_;
    int uid_ = 0;
    std::optional<std::string> userName_;
    bool mustRefillBackend_ = false;
    bool accountLost_ = false;
    bool recordSetAside_ = false;
};

}  // namespace vintrel
