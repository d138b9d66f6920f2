#pragma once

#include <cstddef>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <string_view>

#include "server/options.h"

namespace server {

class Database;

inline constexpr std::size_t kMaxRequestBytes = 1 << 20;

/// The backend without HTTP: turns the body of a form post into the text of its answer.
class Backend {
public:
    /// Throws std::runtime_error, fit to show, without a hash key or a usable database.
    explicit Backend(Options options);
    ~Backend();

    /// Answers any input, from any thread. A success has reached the disk; a refusal changes nothing.
    std::string Handle(std::string_view body);

private:
    const Options options_;
    std::mutex databaseMutex_;
    std::unique_ptr<Database> database_;
    /// Seeded by the clock that is handed in, so that a run on a virtual one repeats. Makes no secrets.
    std::minstd_rand random_;
};

}  // namespace server
