#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

namespace engine {
class Log;
}

namespace spdlog {
class logger;
}

namespace host {

/// The log that stands in for the services a phone would report to. It takes two files of bounded size,
/// readable by their owner alone.
class Journal {
public:
    static constexpr std::size_t kMaxFileBytes = 256U << 10U;

    /// Trouble with the file is told to `log`, and costs only the journal.
    Journal(const std::filesystem::path& file, engine::Log& log);
    ~Journal();

    /// One line, cut short if need be.
    void Write(std::string_view subject, std::string_view text);

private:
    std::unique_ptr<spdlog::logger> logger_;
};

}  // namespace host
