/*
 * Loads clip files on demand and moves the playing animations forward. A file is parsed whole at
 * the first request and then kept, so references handed out stay valid while more files join the
 * map. Follow puts an animation on the list that Advance walks, and Advance drops those that have
 * stopped or been destroyed.
 */
#include "engine/clips/clip_library.h"

#include <algorithm>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/clips/animation.h"
#include "engine/core/data.h"
#include "engine/core/errors.h"
#include "engine/scene/lifecycle.h"
#include "engine/storage/resources.h"

namespace engine {

const ClipLibrary::File& ClipLibrary::GetFile(std::string_view name) {
    if (const auto known = files_.find(name); known != files_.end()) return known->second;

    const std::string path = fmt::format("clips/{}.json", name);
    const auto json = resources_.ReadJson(path);
    File file;
    // Each Data points into `json`, which must therefore stay in scope until the loop is done. If
    // one clip fails, nothing is stored and the next request reads the file again.
    for (const auto& [clipName, clip] : Data(json, path + ": top").Entries()) file[clipName] = ReadClip(clip);
    return files_.emplace(name, std::move(file)).first->second;
}

const Clip& ClipLibrary::Get(std::string_view id) {
    // The last slash divides the id, so "menu/main/Open" is the clip "Open" of
    // "clips/menu/main.json".
    const auto slash = id.rfind('/');
    if (slash != std::string_view::npos) {
        const File& file = GetFile(id.substr(0, slash));
        if (const auto clip = file.find(id.substr(slash + 1)); clip != file.end()) return clip->second;
    }
    throw ContentError(fmt::format("there is no clip \"{}\"", id));
}

void ClipLibrary::Follow(Animation& animation) {
    const Handle handle(animation);
    if (std::ranges::find(playing_, handle) == playing_.end()) playing_.push_back(handle);
}

void ClipLibrary::Advance(float seconds) {
    // By index: a clip that shows an object may start that object's clip, which is posed in this frame too.
    for (std::size_t i = 0; i < playing_.size(); ++i) {  // NOLINT(*-loop-convert)
        Animation* animation = playing_[i].Get();
        if (animation && !lifecycle_.Guard(*animation, [&] { animation->Advance(seconds); }))
            animation->Stop();
    }
    // Erasing waits until the loop is over, so that the indices hold while animations run.
    std::erase_if(playing_, [](const auto& animation) { return !animation || !animation->IsPlaying(); });
}

}  // namespace engine
