/*
 * Builds the object that shows a person and keeps copies of what it is drawn from. `Dress` comes
 * first and sets everything but the photo, which `SetPicture` can add later.
 */
#include "game/module/cpu_profile.h"

#include "engine/engine.h"
#include "engine/graphics/text_mesh.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "game/hub/avatars.h"

namespace game {

void CPUProfile::Dress(engine::Engine& engine, std::string personName, int titleLevel,
                       std::string_view frame) {
    // An object from an earlier person is used again, so whatever differs between people has to be
    // set anew below.
    if (!profile) profile = engine.GetScenes().Instantiate("prefabs/CPUProfile");
    profile->SetActive(false);
    name = std::move(personName);
    level = titleLevel;
    profile->Require<engine::TextMesh>("Level").SetText(std::to_string(level));
    SetPicture(nullptr);

    ChangeAvatarFrame(profile->Require<engine::SpriteRenderer>("Profile"), frame);
    constexpr std::array kFrames{"Profile/back_Frame", "Profile/front_Frame"};
    // Read back from the renderers, so this must follow `ChangeAvatarFrame`.
    for (std::size_t i = 0; i < kFrames.size(); ++i) {
        const auto& layer = profile->Require<engine::SpriteRenderer>(kFrames[i]);
        frameTextures[i] = layer.GetTexture();
        frameColors[i] = layer.GetColor();
        frameMaterials[i] = layer.GetMaterial();
    }
}

void CPUProfile::SetPicture(const engine::TexturePtr& photo) {
    profileSprite = photo;
    if (profile) ShowPhoto(profile->Require<engine::SpriteRenderer>("Profile"), photo);
}

void CPUProfile::Destroy() {
    if (profile) profile->GetEngine().GetWorld().Destroy(*profile);
    *this = {};
}

}  // namespace game
