#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace engine {
struct Picture;
}

namespace vintrel {

class Runtime;

/// One-way requests and small queries to the host. Without one, the requests do nothing.
class Platform {
public:
    void ReportProgress(const std::string& achievementId) const;
    void ReportScore(double score, const std::string& leaderboardId) const;
    void CompleteZone(int zone, double score) const;

    /// Delay and interval are in seconds; an interval of 0 means once.
    void RegisterNotification(const std::string& id, const std::string& iconName, const std::string& title,
                              const std::string& message, int delay, int repeatInterval) const;
    /// The same with the application's icon.
    void RegisterNotification(const std::string& id, const std::string& title, const std::string& message,
                              int delay, int repeatInterval) const;
    void CancelNotification(const std::string& id) const;
    void AndroidNotification(int notificationId, int iconId, const std::string& title,
                             const std::string& subject, std::int64_t duration) const;
    /// The same as notification 0.
    void AndroidNotification(int iconId, const std::string& title, const std::string& subject,
                             std::int64_t duration) const;
    void AndroidCancelNotification(int notificationId = 0) const;
    void AndroidToast(const std::string& message, bool longDuration) const;

    void LogEvent(const std::string& name, const std::string& value) const;
    void Support(const std::string& name, const std::string& coin, const std::string& gem) const;
    void ReportCrash(const std::string& condition, const std::string& stackTrace) const;
    void CurrencyUpdate(const std::string& value) const;
    void WinRateUpdate(const std::string& value) const;
    /// A picture is written to "share.png" in the data folder first.
    void Share(const std::string& title, const std::string& message,
               const engine::Picture* media = nullptr) const;

    std::string GetAppVersion() const;
    std::string getVersionWithoutDot() const;
    std::string GetAppIdentifier() const;
    std::string GetAppName() const;
    bool IsAppInstalled(const std::string& applicationId) const;
    /// The store page of an application; by default of this one.
    std::string GetAppURL(const std::optional<std::string>& applicationId = std::nullopt) const;
    /// Opens this application's store page.
    void OpenAppURL() const;

protected:
    explicit Platform(Runtime& runtime) : runtime_(runtime) {}

private:
    Runtime& runtime_;
};

}  // namespace vintrel
