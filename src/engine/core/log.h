#pragma once

#include <functional>
#include <map>
#include <string>

namespace engine {

/// `Error` and `Exception` mean a defect of the program or its content, and fail any scripted run.
/// Trouble that comes from outside (network, disk, bad input) is a `Warning`.
enum class LogType { Message, Warning, Assertion, Error, Exception };

struct LogEntry {
    LogType type = LogType::Message;
    std::string condition;
    std::string stackTrace;  ///< Where it happened, as far as the engine knows.
};

/// Hands every log message to its subscribers. Main thread only.
class Log {
public:
    using Subscriber = std::function<void(const LogEntry&)>;

    /// Returns the number to unsubscribe with.
    int Subscribe(Subscriber subscriber);
    void Unsubscribe(int subscription);

    void Write(const LogEntry& entry);
    void Message(std::string text) { Write({LogType::Message, std::move(text)}); }
    void Warning(std::string text) { Write({LogType::Warning, std::move(text)}); }
    void Error(std::string text) { Write({LogType::Error, std::move(text)}); }

private:
    std::map<int, Subscriber> subscribers_;
    int lastSubscription_ = 0;
};

}  // namespace engine
