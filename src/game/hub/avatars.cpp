/*
 * Turns downloads into player photos and draws photos and frames on a picture's sprites. Each
 * failure on the way becomes a null texture instead of an error: `ShowPhoto` answers null with a
 * default picture, and `DrawFrame` answers it by hiding the layer. Photos are brought to one size
 * when they are made, so the drawing code need not care where they came from.
 */
#include "game/hub/avatars.h"

#include <array>

#include "engine/engine.h"
#include "engine/graphics/texture_sets.h"
#include "engine/scene/fields.h"
#include "engine/scene/object.h"
#include "record/avatar_frame.h"

namespace game {
namespace {

/// A picture this wide or high is a stand-in for one that could not be had.
constexpr int kStandInSide = 8;

// Takes channels from 0 to 255 and gives an opaque colour with channels from 0 to 1, so 51 becomes
// 0.2.
constexpr engine::Color Rgb(float red, float green, float blue) {
    return {red / 255, green / 255, blue / 255, 1};
}

struct FrameTint {
    engine::Color front;
    engine::Color back;
};

/// By `FrameLook::color`: untinted, silver, gold, blue, pink and red.
constexpr std::array<FrameTint, record::kFrameColors + 1> kTints{{
    {engine::kWhite, engine::kWhite},
    {Rgb(225, 240, 225), Rgb(20, 0, 21)},
    {Rgb(225, 209, 116), Rgb(75, 26, 0)},
    {Rgb(65, 177, 193), Rgb(52, 43, 88)},
    {Rgb(172, 72, 132), Rgb(88, 84, 84)},
    {Rgb(154, 64, 64), Rgb(112, 0, 0)},
}};

void DrawFrame(engine::Object& layer, const engine::TexturePtr& image, engine::Color tint) {
    auto& sprite = layer.Require<engine::SpriteRenderer>();
    sprite.SetTexture(image);
    sprite.SetColor(tint);
    // Hiding the layer matters when a picture is used again: it would otherwise go on showing its
    // former player's frame.
    layer.SetActive(image != nullptr);
}

}  // namespace

engine::TexturePtr MakePhoto(const engine::Picture& picture) {
    return std::make_shared<engine::Texture>(engine::ResizeBilinear(picture, kPhotoSide, kPhotoSide));
}

engine::TexturePtr PhotoFrom(const engine::WebRequest& download) {
    // A failed download is not decoded at all; it ends as an empty picture, just like a body that
    // cannot be decoded.
    const auto picture = download.error.empty() ? engine::DecodePicture(download.body) : std::nullopt;
    if (!picture || picture->width == kStandInSide || picture->height == kStandInSide) return nullptr;
    return MakePhoto(*picture);
}

void DefaultPhoto::Declare(engine::Fields& fields) {
    fields.Add("sprite", sprite);
}

void ShowPhoto(engine::SpriteRenderer& profile, const engine::TexturePtr& photo) {
    if (photo) {
        profile.SetTexture(photo);
    } else {
        // The component is optional, and a picture without it falls back to the common default.
        const auto* own = profile.GetObject().Get<DefaultPhoto>();
        profile.SetSprite(own ? own->sprite : "profile_default");
    }
}

engine::TexturePtr LoadFrameImage(engine::Engine& engine, std::string_view id) {
    const std::optional<record::FrameLook> look = record::FindFrameLook(id);
    return look ? engine.GetTextureSets().LoadTexture("AvatarFrames/" + look->image) : nullptr;
}

void ChangeAvatarFrame(engine::SpriteRenderer& profile, std::string_view id) {
    const std::optional<record::FrameLook> look = record::FindFrameLook(id);
    const engine::TexturePtr image = LoadFrameImage(profile.GetEngine(), id);
    // An unknown id takes entry 0 so that the lookups below stay in range; its image is null, so
    // neither layer is shown.
    const int color = look ? look->color : 0;

    engine::Object& picture = profile.GetObject();
    DrawFrame(picture.Require("front_Frame"), image, kTints.at(color).front);
    // Only a tinted frame has a back. Colour 0 draws the front alone, while colour 2 draws the
    // same image twice, light gold in front and dark brown behind.
    DrawFrame(picture.Require("back_Frame"), color > 0 ? image : nullptr, kTints.at(color).back);
}

}  // namespace game
