#include "vintrel/social/picture_cache.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/engine.h"
#include "engine/storage/files.h"
#include "engine/storage/settings.h"
#include "protocol/json_text.h"
#include "vintrel/runtime.h"
#include "vintrel/social/downloads.h"
#include "vintrel/text.h"

namespace vintrel {
namespace {

constexpr char kIndexKey[] = "VintrelImageCache";
constexpr char kSerialKey[] = "VintrelImageCacheSerial";
constexpr std::string_view kFilePrefix = "cache-";

/// File names by address. An index that cannot be read only costs new downloads.
nlohmann::json ReadIndex(const engine::Settings& settings) {
    nlohmann::json index = protocol::ParseJson(settings.GetString(kIndexKey));
    return index.is_object() ? index : nlohmann::json::object();
}

bool IsCacheFileName(std::string_view name) {
    return name.starts_with(kFilePrefix) && ParseNumber<std::int64_t>(name.substr(kFilePrefix.size()));
}

}  // namespace

void PictureCache::LoadAndCacheImage(const std::string& imgUrl, const Listener& listener, std::string method,
                                     int width, int height, const std::any& extraData, bool forceDownload) {
    const NamedMethod receiver{listener, std::move(method)};
    const auto deliver = [this, imgUrl, receiver, extraData](std::optional<engine::Picture> picture) {
        if (!picture) runtime_.DebugLog("load image failed, imgUrl = " + imgUrl);
        receiver(LoadedImage{picture ? std::make_shared<engine::Texture>(std::move(*picture)) : nullptr,
                             extraData});
    };
    const auto onDownloaded = [this, imgUrl, width, height, deliver](std::optional<engine::Picture> picture) {
        if (picture) {
            picture = ResizedOpaque(*picture, width, height);
            WriteCopy(imgUrl, *picture);
        }
        deliver(std::move(picture));
    };
    runtime_.Later([this, imgUrl, forceDownload, deliver, onDownloaded] {
        auto copy = forceDownload ? std::nullopt : ReadCopy(imgUrl);
        if (copy || !runtime_.HasNetwork()) return deliver(std::move(copy));
        DownloadPicture(runtime_, imgUrl, onDownloaded);
    });
}

std::optional<std::filesystem::path> PictureCache::FileOf(const std::string& imgUrl) const {
    engine::Engine& engine = runtime_.GetEngine();
    const nlohmann::json name = ReadIndex(engine.GetSettings())[imgUrl];
    if (!name.is_string() || !IsCacheFileName(name.get<std::string>())) return std::nullopt;
    return engine.GetFolders().cache / name.get<std::string>();
}

std::filesystem::path PictureCache::NewFileFor(const std::string& imgUrl) const {
    engine::Settings& settings = runtime_.GetEngine().GetSettings();
    const std::int64_t serial = std::int64_t{settings.GetInt(kSerialKey)} + 1;
    const std::string name = fmt::format("{}{}", kFilePrefix, serial);
    nlohmann::json index = ReadIndex(settings);
    index[imgUrl] = name;
    settings.Together([&] {
        settings.SetInt(kSerialKey, static_cast<int>(serial));
        settings.SetString(kIndexKey, protocol::WriteJson(index));
    });
    return runtime_.GetEngine().GetFolders().cache / name;
}

std::optional<engine::Picture> PictureCache::ReadCopy(const std::string& imgUrl) const {
    const auto file = FileOf(imgUrl);
    const auto bytes = file ? engine::ReadFile(*file) : std::nullopt;
    if (!bytes) return std::nullopt;
    runtime_.DebugLog(
        fmt::format("load image from disc, filePath = {}, imgUrl = {}", file->string(), imgUrl));
    return engine::DecodePicture(*bytes);
}

void PictureCache::WriteCopy(const std::string& imgUrl, const engine::Picture& picture) const {
    const auto known = FileOf(imgUrl);
    const std::filesystem::path file = known ? *known : NewFileFor(imgUrl);
    runtime_.DebugLog(fmt::format("load image from net, filePath = {}, imgUrl = {}", file.string(), imgUrl));
    if (!engine::WriteFile(file, engine::EncodePng(picture))) {
        runtime_.GetEngine().GetLog().Warning("A picture could not be cached in " + file.string());
    }
}

}  // namespace vintrel
