#include "pack/packer.h"

#include <nlohmann/json.hpp>

#include "pack/art_plan.h"

namespace pack {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

/// A folder whose files are packaged as they are.
struct CopiedFolder {
    const char* from;
    const char* to;
    /// Null for every file.
    const char* onlyExtension;
};
constexpr CopiedFolder kCopiedFolders[] = {{"scenes", "scenes", nullptr},
                                           {"clips", "clips", nullptr},
                                           {"audio", "audio", ".ogg"},
                                           {"text", "", nullptr}};

void CopyFolder(const CopiedFolder& folder, const Path& content, const Path& output, json& made) {
    const Path source = content / folder.from;
    if (!is_directory(source)) return;
    for (const auto& entry : fs::recursive_directory_iterator(source)) {
        if (!entry.is_regular_file()) continue;
        if (folder.onlyExtension && entry.path().extension() != folder.onlyExtension) continue;
        const Path file = folder.to / entry.path().lexically_relative(source);
        WriteIfChanged(output / file, ReadFile(entry.path()));
        made[file.string()] = "";
    }
}

/// The last run's fingerprints by file. A damaged state only costs a full run.
json ReadState(const Path& file) {
    try {
        return ReadOptionalJson(file);
    } catch (const ContentError&) {
        return json::object();
    }
}

/// Part of every fingerprint, because a rebuilt tool may draw differently.
std::string ToolStamp() {
    return std::to_string(fs::last_write_time("/proc/self/exe").time_since_epoch().count());
}

}  // namespace

void Pack(const Path& content, const Path& output, const Path& stateFile) {
    if (!is_directory(content)) throw ContentError(content, "is not a folder");
    const Catalog catalog = LoadCatalog(content / "art");
    const ArtPlan art = PlanArt(catalog);
    json before = ReadState(stateFile);
    json made = json::object();

    std::vector<Texture> changed;
    for (const Texture& texture : art.textures) {
        made[texture.file] = texture.Fingerprint() + ToolStamp();
        if (before[texture.file] == made[texture.file] && exists(output / texture.file)) continue;
        changed.push_back(texture);
        before[texture.file] = "";
    }
    // Should this run be interrupted, the next must not trust a half-written picture.
    WriteIfChanged(stateFile, before.dump());
    WriteTextures(changed, output);
    WriteIfChanged(output / "sprites.json", art.index);
    for (const CopiedFolder& folder : kCopiedFolders) CopyFolder(folder, content, output, made);

    for (const auto& entry : before.items())
        if (!made.contains(entry.key())) fs::remove(output / entry.key());
    WriteIfChanged(stateFile, made.dump());
}

}  // namespace pack
