#pragma once

#include <string>
#include <string_view>

#include "engine/graphics/sprite_renderer.h"
#include "engine/net/web.h"

namespace game {

/// The side in pixels to which every player's picture is brought.
inline constexpr int kPhotoSide = 129;

/// A downloaded picture as a texture of that size.
engine::TexturePtr MakePhoto(const engine::Picture& picture);

/// The picture that a finished download brought; null when it brought no usable one.
engine::TexturePtr PhotoFrom(const engine::WebRequest& download);

/// Gives the picture on its object a default of its own, so that neighbours without photos differ.
class DefaultPhoto final : public engine::Component {
public:
    void Declare(engine::Fields& fields) override;

    std::string sprite;
};

/// Shows a player's picture, or the default one for null.
void ShowPhoto(engine::SpriteRenderer& profile, const engine::TexturePtr& photo);

/// The picture of a frame, which stays decoded for as long as it is held; null for an unknown id.
engine::TexturePtr LoadFrameImage(engine::Engine& engine, std::string_view id);

/// Draws the frame of that id on the picture's children "front_Frame" and "back_Frame", as the prefab
/// "prefabs/Avatar" has them. The id may come from anyone: an unknown one draws no frame.
void ChangeAvatarFrame(engine::SpriteRenderer& profile, std::string_view id);

}  // namespace game
