#pragma once

#include <future>
#include <list>
#include <map>
#include <string>
#include <vector>

#include "engine/graphics/texture.h"
#include "engine/net/web.h"
#include "vintrel/listen_pack.h"

namespace vintrel {

/// The answer of the texture queue.
struct TaggedTexture {
    std::string tag;
    /// Null when the download gave no picture.
    engine::TexturePtr picture;
};

/// Downloads pictures three at a time, each address once, and keeps them in memory. Worker threads
/// decode and resize, each on data of its own; everything else is on the main thread.
class VintrelDownload final : public engine::Component {
public:
    static VintrelDownload& Instance(engine::Engine& engine);

    /// Answers a `TaggedTexture` on a later frame. A side of -1 keeps the picture's own, and the first
    /// request for an address decides its size.
    void LoadTexture(std::string tag, const std::string& imageURL, const Listener& listener,
                     std::string callback, int width = -1, int height = -1);
    /// Drops the pictures and the downloads. A request that waits is answered only if its address is
    /// asked for again.
    void ReleaseTextures();

private:
    struct TextureLoadRequest {
        std::string tag;
        std::string imageURL;
        NamedMethod callback;
    };

    struct TextureLoad {
        std::string imageURL;
        int width;
        int height;
        /// Null until the download starts.
        engine::WebRequestPtr webRequest;
        /// Valid once the download has ended.
        std::future<std::optional<engine::Picture>> resized;
    };

    void Update() override;
    /// Takes a load one step on, and says whether its picture is now stored.
    bool Advance(TextureLoad& load);
    void AnswerRequests();

    std::vector<TextureLoadRequest> textureLoadRequestQueue_;
    std::list<TextureLoad> textureLoadList_;
    std::map<std::string, engine::TexturePtr> textureTable_;
};

}  // namespace vintrel
