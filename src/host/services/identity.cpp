#include "host/services/identity.h"

#include "engine/engine.h"
#include "engine/storage/settings.h"
#include "protocol/digest.h"

namespace host {
namespace {

constexpr std::size_t kIdBytes = 16;

std::string LastingId(engine::Settings& settings, std::string_view key) {
    if (settings.GetString(key).empty()) settings.SetString(key, protocol::RandomHex(kIdBytes));
    return settings.GetString(key);
}

}  // namespace

Identity::Identity(Desk& desk) : desk_(desk) {
    engine::Settings& settings = desk.engine.GetSettings();
    settings.Together([&] {
        deviceId_ = LastingId(settings, "host.deviceId");
        playerId_ = LastingId(settings, "host.playerId");
    });
}

void Identity::SignIn(const vintrel::HostReply& success, const vintrel::HostReply& failure) {
    signedIn_ = !desk_.outbox.conduct.failing;
    if (!signedIn_) {
        desk_.outbox.Post(failure, "refused");
        return;
    }
    std::string name = desk_.config.playerName;
    std::erase(name, ',');
    desk_.outbox.Post(success, playerId_ + "," + name + ",");
}

}  // namespace host
