#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace drive {

/// Tells a run's seed and last steps however it fails: by an error, a crash, a sanitizer or a hang.
class Witness {
public:
    /// Forks, so no thread may be running yet. Only the child returns; the parent listens to it, and
    /// exits when it does.
    Witness(std::uint64_t seed, std::size_t stepsToTell);

    /// One line. A child that notes nothing for minutes is ended as hanging.
    void Note(const std::string& step) const;

private:
    int pipe_ = -1;
};

}  // namespace drive
