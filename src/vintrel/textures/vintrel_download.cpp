/*
 * Runs a queue of picture downloads, moved on once a frame by `Update`. `LoadTexture` notes who
 * wants an answer and, if need be, adds a download. `Advance` takes a download through fetching,
 * decoding on a worker thread and storing in `textureTable_`. `AnswerRequests` then serves the
 * requests whose address has an entry there, be it a picture or null.
 */
#include "vintrel/textures/vintrel_download.h"

#include <algorithm>

#include "vintrel/singleton.h"
#include "vintrel/social/downloads.h"

namespace vintrel {
namespace {

constexpr int kLoadsAtOnce = 3;

// Runs on a worker thread, so it touches nothing but its arguments.
std::optional<engine::Picture> DecodeAndResize(const std::string& bytes, int width, int height) {
    const std::optional<engine::Picture> picture = engine::DecodePicture(bytes);
    return picture ? std::optional(ResizedOpaque(*picture, width, height)) : std::nullopt;
}

}  // namespace

VintrelDownload& VintrelDownload::Instance(engine::Engine& engine) {
    return Singleton<VintrelDownload>(engine, "_VintrelDownload");
}

void VintrelDownload::LoadTexture(std::string tag, const std::string& imageURL, const Listener& listener,
                                  std::string callback, int width, int height) {
    // The request is queued even when the picture is already stored; the next `Update` answers it
    // from the table.
    textureLoadRequestQueue_.push_back({std::move(tag), imageURL, {listener, std::move(callback)}});
    const bool pending = std::ranges::count(textureLoadList_, imageURL, &TextureLoad::imageURL) > 0;
    // A failed download is in the table as null, so its address is not fetched again until
    // `ReleaseTextures`.
    if (!pending && !textureTable_.contains(imageURL)) textureLoadList_.push_back({imageURL, width, height});
}

void VintrelDownload::ReleaseTextures() {
    textureTable_.clear();
    // Dropping a load whose decoding is under way waits for that worker, because a future from
    // `std::async` blocks when it is destroyed.
    textureLoadList_.clear();
}

void VintrelDownload::Update() {
    auto load = textureLoadList_.begin();
    // Counts steps, not unfinished loads: if the first of five loads ends in this frame, the
    // second and third still get their step and the fourth waits for the next frame.
    for (int i = 0; i < kLoadsAtOnce && load != textureLoadList_.end(); ++i) {
        load = Advance(*load) ? textureLoadList_.erase(load) : std::next(load);
    }
    AnswerRequests();
}

bool VintrelDownload::Advance(TextureLoad& load) {
    if (!load.webRequest) load.webRequest = GetEngine().GetWeb().Get(load.imageURL);
    // A step that is not finished returns at once, and the next frame comes back to it, so the
    // main thread does not wait.
    if (!load.webRequest->done) return false;
    if (!load.resized.valid()) {
        // A failed request goes on with empty bytes, through the same path as a body that is no
        // picture.
        std::string bytes = load.webRequest->error.empty() ? load.webRequest->body : "";
        load.resized =
            std::async(std::launch::async, DecodeAndResize, std::move(bytes), load.width, load.height);
    }
    if (load.resized.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
    // `get` may be called once only. That holds because returning true makes `Update` erase the
    // load.
    std::optional<engine::Picture> picture = load.resized.get();
    textureTable_[load.imageURL] = picture ? std::make_shared<engine::Texture>(std::move(*picture)) : nullptr;
    return true;
}

void VintrelDownload::AnswerRequests() {
    // A listener may load or release, so the answers are made up before the first is given.
    std::vector<std::pair<NamedMethod, TaggedTexture>> answers;
    // A request leaves the queue before its listener runs, so a listener that asks again adds a
    // new request and gets no second answer to the old one.
    std::erase_if(textureLoadRequestQueue_, [&](const TextureLoadRequest& request) {
        const auto stored = textureTable_.find(request.imageURL);
        if (stored == textureTable_.end()) return false;
        answers.emplace_back(request.callback, TaggedTexture{request.tag, stored->second});
        return true;
    });
    for (const auto& [callback, answer] : answers) callback(answer);
}

}  // namespace vintrel
