/*
 * Writes one-line entries to a rotating file through spdlog. If the file cannot be opened,
 * `logger_` stays null and Write() does nothing.
 */
#include "host/services/journal.h"

#include <algorithm>
#include <utility>

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <sys/stat.h>

#include "engine/core/log.h"

namespace host {
namespace {

constexpr std::size_t kMaxTextBytes = 2000;

std::string OneLine(std::string_view text) {
    std::string line(text.substr(0, kMaxTextBytes));
    // The byte is taken as unsigned because a signed char would make the bytes of non-ASCII UTF-8
    // text negative, and they would turn into spaces.
    std::ranges::replace_if(
        line, [](unsigned char byte) { return byte < ' '; }, ' ');
    return line;
}

}  // namespace

Journal::Journal(const std::filesystem::path& file, engine::Log& log) {
    auto warnOnce = [&log, warned = false](const std::string& trouble) mutable {
        if (!std::exchange(warned, true)) log.Warning("The host's log cannot be written: " + trouble);
    };
    spdlog::file_event_handlers events;
    // Runs at each opening, so the file begun after a rotation is closed to other users too.
    events.after_open = [](const spdlog::filename_t&, std::FILE* opened) {
        ::fchmod(::fileno(opened), 0600);
    };
    try {
        logger_ = std::make_unique<spdlog::logger>(
            "host", std::make_shared<spdlog::sinks::rotating_file_sink_st>(file.string(), kMaxFileBytes,
                                                                           /*max_files=*/1, false, events));
    } catch (const spdlog::spdlog_ex& error) {
        warnOnce(error.what());
        return;
    }
    logger_->set_pattern("%Y-%m-%d %T %v");
    logger_->set_error_handler(warnOnce);
    // Write() logs at info, so each line is flushed at once and is not held back until exit.
    logger_->flush_on(spdlog::level::info);
}

Journal::~Journal() = default;

void Journal::Write(std::string_view subject, std::string_view text) {
    if (logger_) logger_->info("{}: {}", OneLine(subject), OneLine(text));
}

}  // namespace host
