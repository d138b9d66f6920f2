#pragma once

#include <any>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/graphics/texture.h"
#include "vintrel/listen_pack.h"

namespace vintrel {

class Runtime;

/// The answer of a cached load.
struct LoadedImage {
    /// Null when there is none to be had.
    engine::TexturePtr picture;
    std::any extraData;
};

/// Pictures from the web, resized and kept in the cache folder under names of our own.
class PictureCache {
public:
    /// Answers a `LoadedImage` on a later frame. A side of 0 or less keeps the picture's own.
    void LoadAndCacheImage(const std::string& imgUrl, const Listener& listener, std::string method, int width,
                           int height, const std::any& extraData = {}, bool forceDownload = false);

protected:
    explicit PictureCache(Runtime& runtime) : runtime_(runtime) {}

private:
    std::optional<std::filesystem::path> FileOf(const std::string& imgUrl) const;
    std::filesystem::path NewFileFor(const std::string& imgUrl) const;
    std::optional<engine::Picture> ReadCopy(const std::string& imgUrl) const;
    void WriteCopy(const std::string& imgUrl, const engine::Picture& picture) const;

    Runtime& runtime_;
};

}  // namespace vintrel
