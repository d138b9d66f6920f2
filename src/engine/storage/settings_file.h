#pragma once

#include <filesystem>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;

namespace engine {

/// The SQLite database behind Settings. Every failure is an Error.
class SettingsFile {
public:
    using Values = std::map<std::string, std::string, std::less<>>;
    /// A key without a value is to be deleted.
    using Changes = std::map<std::string, std::optional<std::string>, std::less<>>;

    struct Error : std::runtime_error {
        Error(const std::string& reason, bool damaged) : std::runtime_error(reason), damaged(damaged) {}

        bool damaged;  ///< The file's content is at fault, rather than the disk or the rights.
    };

    /// Opens or creates the file, and checks and reads all of it.
    explicit SettingsFile(const std::filesystem::path& file);

    /// Renames a closed file and its journal, and returns the new name.
    static std::filesystem::path SetAside(const std::filesystem::path& file);

    const Values& Stored() const { return values_; }
    /// What the file itself held on opening, without the journal beside it: the store as its last
    /// checkpoint left it. None when there was no journal, or the file alone could not be read.
    const std::optional<Values>& StoredWithoutJournal() const { return withoutJournal_; }
    /// All of them or none, on the disk when it returns.
    void Write(const Changes& changes);

private:
    struct Close {
        void operator()(sqlite3* database) const;
    };

    /// Runs one statement and returns its rows, each as its first column and its second.
    Values Run(const char* sql, std::initializer_list<std::string_view> arguments = {});
    [[noreturn]] void Fail() const;

    std::unique_ptr<sqlite3, Close> database_;
    Values values_;
    std::optional<Values> withoutJournal_;
};

}  // namespace engine
