#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/graphics/picture.h"
#include "vintrel/social/user.h"

namespace vintrel {

class Runtime;

/// Fetches a picture of bounded size over http or https. `onEnd` is called on a later frame, with
/// none when the address, the download or the picture is bad.
void DownloadPicture(Runtime& runtime, const std::string& address,
                     std::function<void(std::optional<engine::Picture>)> onEnd);

/// The picture at that size without transparency. A side of 0 or less keeps its own. For any thread.
engine::Picture ResizedOpaque(const engine::Picture& picture, int width, int height);

/// The address of a user's picture at the size the game shows; "" when the user has none.
std::string PictureAddress(const User& user);

/// Downloads the picture of a user who has one into `user->image`, then calls `onEnd` if given.
void loadImageFromNet(Runtime& runtime, const UserPtr& user, const std::function<void()>& onEnd = {});

}  // namespace vintrel
