#include "vintrel/runtime.h"

#include <fmt/core.h>

#include "engine/engine.h"

namespace vintrel {
namespace {

constexpr char kLogTag[] = "Engine";
constexpr char kPlaceholderDeviceId[] = "Editor";

engine::Routine RunLater(std::function<void()> step, float seconds) {
    co_await engine::WaitSeconds(seconds);
    step();
}

}  // namespace

Runtime::Runtime(engine::Engine& engine, Setup setup) : engine_(engine), setup_(std::move(setup)) {
    if (!setup_.baseAddress.ends_with('/')) setup_.baseAddress += '/';
    SetDevDebug(true);
}

void Runtime::SetDevDebug(bool on) {
    debug_ = on;
    if (Host* host = GetHost()) host->SetDebug(on);
}

void Runtime::SetDevDebugRemote(bool on) {
    remoteDebug_ = on;
    if (Host* host = GetHost()) host->SetRemoteDebug(on);
}

void Runtime::SetLanguageSetting(Language language) {
    usingLanguage_ = language;
    if (Host* host = GetHost()) host->SetUsingLanguage(language == Language::ZH_TW ? "zh_tw" : "en_us");
}

bool Runtime::HasNetwork() const {
    return GetHost() ? GetHost()->HasNetwork() : DEV_HAS_NETWORK;
}

std::string Runtime::GetIMEI() const {
    return GetHost() ? GetHost()->GetIMEI() : kPlaceholderDeviceId;
}

void Runtime::DebugLog(const std::string& message) const {
    engine_.GetLog().Message(message);
    AddLog(kLogTag, message);
}

void Runtime::AddLog(const std::string& tag, const std::string& text) const {
    if (Host* host = GetHost()) host->AddLog(tag, text);
}

HostReply Runtime::Receive(const std::string& method, std::function<void(const std::string&)> handler) {
    Expose<std::string>(method, std::move(handler));
    return {kObjectName, method};
}

void Runtime::Later(std::function<void()> step, float seconds) {
    StartRoutine(RunLater(std::move(step), seconds));
}

bool Runtime::IsBusy(const ListenPack& slot, std::string_view operation) const {
    if (!slot.IsPending()) return false;
    DebugLog(fmt::format("You can't call {} since this API is still working!!", operation));
    return true;
}

}  // namespace vintrel
