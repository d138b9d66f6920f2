#include "vintrel/social/downloads.h"

#include <algorithm>

#include "engine/engine.h"
#include "vintrel/net/transfer.h"
#include "vintrel/runtime.h"

namespace vintrel {

void DownloadPicture(Runtime& runtime, const std::string& address,
                     std::function<void(std::optional<engine::Picture>)> onEnd) {
    Watch(runtime, runtime.GetEngine().GetWeb().Get(address, kWatchedLimits),
          [onEnd = std::move(onEnd)](const Transfer& transfer) {
              onEnd(transfer.Succeeded() ? engine::DecodePicture(transfer.response.body) : std::nullopt);
          });
}

engine::Picture ResizedOpaque(const engine::Picture& picture, int width, int height) {
    const auto side = [](int asked, int own) {
        return asked > 0 ? std::min(asked, engine::kMaxPictureSide) : own;
    };
    engine::Picture resized =
        engine::ResizeBilinear(picture, side(width, picture.width), side(height, picture.height));
    for (std::size_t alpha = 3; alpha < resized.pixels.size(); alpha += 4) resized.pixels[alpha] = 255;
    return resized;
}

std::string PictureAddress(const User& user) {
    if (user.imgUrl == "null") return {};
    const std::size_t size = user.imgUrl.rfind("sz=");
    return size == std::string::npos ? user.imgUrl : user.imgUrl.substr(0, size) + "sz=128";
}

void loadImageFromNet(Runtime& runtime, const UserPtr& user, const std::function<void()>& onEnd) {
    DownloadPicture(runtime, PictureAddress(*user), [user, onEnd](std::optional<engine::Picture> picture) {
        if (picture) user->image = std::make_shared<engine::Texture>(std::move(*picture));
        if (onEnd) onEnd();
    });
}

}  // namespace vintrel
