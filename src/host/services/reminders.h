#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "host/desk.h"

namespace host {

/// Notifications, shown as toasts when they fall due while the game runs.
class Reminders {
public:
    explicit Reminders(Desk& desk) : desk_(desk) {}

    /// Replaces the one of that id. A repeat interval of 0 means once.
    void Plan(const std::string& id, std::string title, std::string text, std::int64_t delaySeconds,
              int repeatSeconds);
    void Cancel(const std::string& id) { planned_.erase(id); }
    void Update();

private:
    struct Reminder {
        Toast toast;
        std::int64_t due = 0;
        int repeatSeconds = 0;
    };

    Desk& desk_;
    std::map<std::string, Reminder> planned_;
};

}  // namespace host
