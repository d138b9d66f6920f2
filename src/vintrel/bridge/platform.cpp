/*
 * Hands one-way requests to the host and answers small questions about the application. Each
 * request looks the host up in the runtime; where there is none, it does nothing, and a query
 * falls back to a development value or an empty string. Two methods do more: Share turns a picture
 * into a file before the host sees it, and OpenAppURL uses the engine's display when there is no
 * host. The store address is built in GetAppURL, which relies on GetAppIdentifier.
 */
#include "vintrel/bridge/platform.h"

#include "engine/display.h"
#include "engine/engine.h"
#include "engine/graphics/picture.h"
#include "engine/storage/files.h"
#include "vintrel/runtime.h"
#include "vintrel/text.h"

namespace vintrel {

void Platform::ReportProgress(const std::string& achievementId) const {
    if (Host* host = runtime_.GetHost()) host->GPGSReportProgress(achievementId);
}

// The host takes the leaderboard first and the score second, the reverse of the order here.
void Platform::ReportScore(double score, const std::string& leaderboardId) const {
    if (Host* host = runtime_.GetHost()) host->GPGSReportScore(leaderboardId, score);
}

void Platform::CompleteZone(int zone, double score) const {
    if (Host* host = runtime_.GetHost()) host->CompleteZone(zone, score);
}

void Platform::RegisterNotification(const std::string& id, const std::string& iconName,
                                    const std::string& title, const std::string& message, int delay,
                                    int repeatInterval) const {
    if (Host* host = runtime_.GetHost()) {
        host->RegisterNotification(id, iconName, title, message, delay, repeatInterval);
    }
}

// Fills in a fixed icon name and leaves the host test to the longer overload.
void Platform::RegisterNotification(const std::string& id, const std::string& title,
                                    const std::string& message, int delay, int repeatInterval) const {
    RegisterNotification(id, "app_icon", title, message, delay, repeatInterval);
}

// Takes the text id given to RegisterNotification. Notifications made by AndroidNotification have
// a number instead and are cancelled through AndroidCancelNotification; the type of the argument
// selects the host's overload.
void Platform::CancelNotification(const std::string& id) const {
    if (Host* host = runtime_.GetHost()) host->CancelNotification(id);
}

void Platform::AndroidNotification(int notificationId, int iconId, const std::string& title,
                                   const std::string& subject, std::int64_t duration) const {
    if (Host* host = runtime_.GetHost()) {
        host->ScheduleNotification(notificationId, iconId, title, subject, duration);
    }
}

// Number 0 is also the default of AndroidCancelNotification, so the two work as a pair without the
// caller keeping a number.
void Platform::AndroidNotification(int iconId, const std::string& title, const std::string& subject,
                                   std::int64_t duration) const {
    AndroidNotification(0, iconId, title, subject, duration);
}

void Platform::AndroidCancelNotification(int notificationId) const {
    if (Host* host = runtime_.GetHost()) host->CancelNotification(notificationId);
}

void Platform::AndroidToast(const std::string& message, bool longDuration) const {
    if (Host* host = runtime_.GetHost()) host->ToastMessage(message, longDuration);
}

void Platform::LogEvent(const std::string& name, const std::string& value) const {
    if (Host* host = runtime_.GetHost()) host->LogEvent(name, value);
}

void Platform::Support(const std::string& name, const std::string& coin, const std::string& gem) const {
    if (Host* host = runtime_.GetHost()) host->Support(name, coin, gem);
}

void Platform::ReportCrash(const std::string& condition, const std::string& stackTrace) const {
    if (Host* host = runtime_.GetHost()) host->ReportCrash(condition, stackTrace);
}

void Platform::CurrencyUpdate(const std::string& value) const {
    if (Host* host = runtime_.GetHost()) host->CurrencyUpdate(value);
}

void Platform::WinRateUpdate(const std::string& value) const {
    if (Host* host = runtime_.GetHost()) host->WinRateUpdate(value);
}

void Platform::Share(const std::string& title, const std::string& message,
                     const engine::Picture* media) const {
    Host* host = runtime_.GetHost();
    if (!host) return;
    engine::Engine& engine = runtime_.GetEngine();
    // The file name is fixed, so each shared picture uses the same path and a receiver should not
    // count on an earlier one staying there.
    const std::filesystem::path file = engine.GetFolders().data / "share.png";
    // The test of media comes first and keeps a null picture from being dereferenced. The result
    // is true only when there is a picture and its file was written.
    const bool written = media && engine::WriteFile(file, engine::EncodePng(*media));
    // A failed write does not stop the share: title and message still go out, with an empty path,
    // just as when no picture was given.
    if (media && !written) engine.GetLog().Warning("The picture could not be written to " + file.string());
    host->Share(title, message, written ? file.string() : "");
}

std::string Platform::GetAppVersion() const {
    return runtime_.GetHost() ? runtime_.GetHost()->GetVersionName() : runtime_.DEV_APP_VERSION;
}

// Only the dots go, and the parts are not padded: "1.2.10" becomes "1210" and "2.0.0" becomes
// "200". The results therefore do not sort in the order of the versions.
std::string Platform::getVersionWithoutDot() const {
    return Replaced(GetAppVersion(), ".", "");
}

std::string Platform::GetAppIdentifier() const {
    return runtime_.GetHost() ? runtime_.GetHost()->GetPackageName() : "";
}

std::string Platform::GetAppName() const {
    return runtime_.GetHost() ? runtime_.GetHost()->GetAppName() : "";
}

// Without a host, the development setting answers for every application id alike.
bool Platform::IsAppInstalled(const std::string& applicationId) const {
    Host* host = runtime_.GetHost();
    return host ? host->IsAppInstalled(applicationId) : runtime_.DEV_INSTALLED_APP;
}

// The id is appended with nothing between, so the address in the setup must end exactly where an
// id belongs. Only an absent id selects this application; an empty string is used as given.
std::string Platform::GetAppURL(const std::optional<std::string>& applicationId) const {
    const std::string page =
        runtime_.GetHost() ? "market://details?id=" : runtime_.GetSetup().storePageAddress;
    // GetAppIdentifier is empty without a host, so the default address is then the configured
    // prefix alone.
    return page + (applicationId ? *applicationId : GetAppIdentifier());
}

void Platform::OpenAppURL() const {
    const std::string address = GetAppURL();
    runtime_.DebugLog("update version url = " + address);
    // With a host the address has the market scheme, which a store application on the device
    // handles. Without one it is the configured page, which the display opens.
    if (Host* host = runtime_.GetHost()) return host->OpenAddress(address);
    runtime_.GetEngine().GetDisplay().OpenAddress(address);
}

}  // namespace vintrel
