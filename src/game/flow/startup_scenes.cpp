#include "game/flow/startup_scenes.h"

#include "engine/clips/animation.h"
#include "engine/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/scenes.h"
#include "game/hub/texture_loading.h"

namespace game {
namespace {

constexpr int kLoadingScene = 1;
constexpr int kMainScene = 2;

}  // namespace

void Splash::Update() {
    // The window stays empty until the first frame is out, so that one loads nothing.
    if (GetEngine().Time().frame == 1) return;
    if (counter_ < kStandingSets.size()) {
        LoadBulkTextures(GetEngine(), kStandingSets.at(counter_++));
    } else if (!GetObject().Require<engine::Animation>().IsPlaying("Splash")) {
        GetEngine().GetScenes().LoadAsync(kLoadingScene);
    }
}

void StartUpLoading::Start() {
    LoadBulkTextures(GetEngine(), kStandingSets.front());
    GetEngine().GetScenes().LoadAsync(kMainScene);
}

}  // namespace game
