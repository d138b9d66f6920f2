#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "vintrel/host.h"
#include "vintrel/listen_pack.h"

namespace vintrel {

enum class Language { ZH_TW = 0, EN_US = 1 };

/// What the application hands to the client.
struct Setup {
    /// Without one, platform calls do nothing and the `DEV_` values answer for the device.
    Host* host = nullptr;
    /// The backend's base address, such as "http://127.0.0.1:40123/".
    std::string baseAddress;
    /// Tells this backend's records from those of others: empty for the embedded server, whatever
    /// its port, and the address for any other.
    std::string backendName;
    /// Put before an application id to give its store page when there is no host.
    std::string storePageAddress;
    /// For a backend that serves this installation alone, such as the embedded server: whether it
    /// knows an account token. Such a backend never moves an account elsewhere, so one that it does not
    /// know was lost there, and the record, which is kept, makes it again.
    std::function<bool(const std::string& token)> ownBackendKnows;
};

/// The ground that every subject of the client stands on: the scene component that runs its
/// routines and receives the host's answers, with the settings and the debug log.
class Runtime : public engine::Component {
public:
    /// The object that the host sends its answers to.
    static constexpr char kObjectName[] = "VintrelRunTime";

    // These answer for the device when no host is attached.
    std::string DEV_GAME_ID = "This_Is_Develop_ID";
    std::string DEV_USER_NAME = "VintrelDeveloper";
    std::string DEV_APP_VERSION = "1";
    bool DEV_HAS_NETWORK = true;
    bool DEV_INSTALLED_APP = false;

    /// Seconds to wait before each answer is handled.
    float DEV_EXTRA_LOADING = 0;
    /// Seconds of game time that a request may go without progress; 0 or less for no limit.
    float REQUEST_TIME_OUT = 10;

    /// While on, as it is at first, requests carry the "dev" field.
    bool DEV_DEBUG() const { return debug_; }
    void SetDevDebug(bool on);
    bool DEV_DEBUG_REMOTE() const { return remoteDebug_; }
    void SetDevDebugRemote(bool on);

    Language LanguageSetting() const { return usingLanguage_; }
    void SetLanguageSetting(Language language);

    bool HasNetwork() const;
    /// The device id that goes with every request.
    std::string GetIMEI() const;

    /// Writes to the engine's log and the host's. Never pass it a token or a platform id.
    void DebugLog(const std::string& message) const;
    void AddLog(const std::string& tag, const std::string& text) const;

    // For the client's own subjects.

    /// Unlike a component's, it is known from construction.
    engine::Engine& GetEngine() const { return engine_; }
    const Setup& GetSetup() const { return setup_; }
    /// Null when none is attached.
    Host* GetHost() const { return setup_.host; }

    /// Lets the host call `method` by name, and returns the address to give it.
    HostReply Receive(const std::string& method, std::function<void(const std::string&)> handler);
    /// Runs `step` after `seconds` of game time, and on the next frame at the earliest.
    void Later(std::function<void()> step, float seconds = 0);
    /// Whether `slot` still waits for its result; if so, logs that `operation` is refused.
    bool IsBusy(const ListenPack& slot, std::string_view operation) const;

protected:
    Runtime(engine::Engine& engine, Setup setup);

private:
    engine::Engine& engine_;
    Setup setup_;
    Language usingLanguage_ = Language::ZH_TW;
    bool debug_ = true;
    bool remoteDebug_ = false;
};

}  // namespace vintrel
