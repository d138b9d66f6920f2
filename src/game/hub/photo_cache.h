#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/graphics/sprite_renderer.h"
#include "engine/net/web.h"

namespace game {

class GameManager;

/// Downloads other players' pictures, each once, and puts them wherever they are still wanted.
class PhotoCache {
public:
    explicit PhotoCache(const GameManager& hub) : hub_(hub) {}

    /// Shows the picture at `url` in place of whichever `profile` shows or waits for. The default picture
    /// stands in until it has arrived, and for good when there is no address or no usable picture.
    void Show(engine::SpriteRenderer& profile, const std::string& url);

    /// Once per frame. Only pictures that can be seen are fetched, and only a few at a time.
    void Update();

    /// Cancels the downloads and forgets the pictures; one that still shows lives on.
    void Clear();

private:
    struct Waiting {
        engine::Handle<engine::SpriteRenderer> profile;
        std::string url;
    };

    void CollectArrivals();
    void StartDownloads();

    const GameManager& hub_;
    /// By address; null for a download that failed.
    std::map<std::string, engine::TexturePtr> photos_;
    std::map<std::string, engine::WebRequestPtr> downloads_;
    std::vector<Waiting> waiting_;
};

}  // namespace game
