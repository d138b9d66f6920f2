#pragma once

#include <chrono>
#include <filesystem>
#include <thread>

namespace engine::testing {

/// Another program that reads an SQLite file, such as a backup tool, and keeps every other
/// connection out while it does.
class OutsideReader {
public:
    /// Returns once the file is held; lets it go after `hold`.
    OutsideReader(const std::filesystem::path& file, std::chrono::milliseconds hold);
    /// Waits until the file is let go.
    ~OutsideReader();

    OutsideReader(const OutsideReader&) = delete;
    OutsideReader& operator=(const OutsideReader&) = delete;

private:
    std::thread reader_;
};

}  // namespace engine::testing
