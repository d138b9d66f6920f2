/*
 * Reads a tar archive from memory into a map from names to bytes. The constructor walks it block
 * by block, a header and then the padded contents, and throws BundleError at the first check that
 * fails, so no half-read bundle is left behind. Take moves through the archive, while Text and
 * Octal read single header fields. Assets are shared pointers, so one that was handed out can
 * outlive its entry in the map.
 */
#include "vintrel/bundles/asset_bundle.h"

#include <charconv>

#include "vintrel/text.h"

namespace vintrel {
namespace {

constexpr std::size_t kBlockBytes = 512;

/// A place in a header block.
struct Field {
    std::size_t offset;
    std::size_t size;
};

// These places follow the ustar header layout. The furthest, kFolder, ends at 345 + 155 = 500,
// inside the 512 bytes of a block, so Text can cut any of them from a full header.
constexpr Field kName{0, 100};
constexpr Field kSize{124, 12};
constexpr Field kChecksum{148, 8};
constexpr Field kType{156, 1};
constexpr Field kMagic{257, 6};
constexpr Field kFolder{345, 155};

constexpr std::string_view kFileType = "0";
constexpr std::string_view kFolderType = "5";

void Require(bool holds, const char* fault) {
    if (!holds) throw BundleError(std::string("the package ") + fault);
}

// Cuts bytes off the front and moves the caller's view past them. The length is tested first, so a
// header that claims more than is left throws.
std::string_view Take(std::string_view& rest, std::size_t count) {
    Require(count <= rest.size(), "is truncated");
    const std::string_view taken = rest.substr(0, count);
    rest.remove_prefix(count);
    return taken;
}

// A value ends at its first NUL. One that fills its field has none, and then the whole width is
// used, as with a name of exactly 100 bytes.
std::string_view Text(std::string_view header, Field field) {
    const std::string_view text = header.substr(field.offset, field.size);
    return text.substr(0, text.find('\0'));
}

// Reads octal digits: "00000001750" gives 1000. An empty field, a stray character or a number too
// large for size_t throws.
std::size_t Octal(std::string_view header, Field field) {
    const std::string_view digits = Trimmed(Text(header, field));
    std::size_t number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number, 8);
    Require(error == std::errc{} && end == digits.data() + digits.size(), "has a damaged header");
    return number;
}

/// The sum of a header's bytes, in which the checksum's own count as spaces.
std::size_t Checksum(std::string_view header) {
    std::string blanked(header);
    blanked.replace(kChecksum.offset, kChecksum.size, kChecksum.size, ' ');
    std::size_t sum = 0;
    for (const unsigned char byte : blanked) sum += byte;
    return sum;
}

// The folder "ui/icons" and the name "coin.png" give "ui/icons/coin.png". A leading "./" is cut,
// so "./coin.png" is stored as "coin.png".
std::string NameOf(std::string_view header) {
    // Only the POSIX form keeps the head of a long name apart.
    const std::string_view folder = Text(header, kMagic) == "ustar" ? Text(header, kFolder) : "";
    const std::string name =
        std::string(folder).append(folder.empty() ? "" : "/").append(Text(header, kName));
    return name.starts_with("./") ? name.substr(2) : name;
}

}  // namespace

AssetBundle::AssetBundle(std::string_view archive) {
    Require(archive.size() <= kMaxBytes, "is too large");
    for (;;) {
        const std::string_view header = Take(archive, kBlockBytes);
        // A block of zeros marks the end. An archive without one runs out of bytes in Take and is
        // reported as truncated.
        if (header.find_first_not_of('\0') == std::string_view::npos) break;
        Require(Text(header, kMagic).starts_with("ustar"), "is not a tar archive");
        // Checked before the size is used, so that a damaged size is not followed.
        Require(Octal(header, kChecksum) == Checksum(header), "has a damaged header");

        const std::string_view bytes = Take(archive, Octal(header, kSize));
        // Contents are padded to whole blocks: 700 bytes leave 188 in the second block, so 324 are
        // skipped. The outer remainder turns 512 into 0 when the size is an exact multiple, or
        // zero.
        Take(archive, (kBlockBytes - bytes.size() % kBlockBytes) % kBlockBytes);
        const std::string_view type = Text(header, kType);
        if (type == kFolderType) continue;
        // An empty type is a NUL byte, which old tar formats use for a plain file.
        Require(type == kFileType || type.empty(), "holds something other than files and folders");
        // When a name occurs twice, the later entry replaces the earlier one.
        assets_[NameOf(header)] = std::make_shared<std::string>(bytes);
    }
    Require(archive.find_first_not_of('\0') == std::string_view::npos, "goes on after its end");
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
    std::vector<std::string> names;
    for (const auto& [name, bytes] : assets_) names.push_back(name);
    return names;
}

AssetBundle::Asset AssetBundle::LoadAsset(std::string_view name) const {
    const auto asset = assets_.find(name);
    return asset == assets_.end() ? nullptr : asset->second;
}

// With true, the shared strings themselves are emptied, so assets already handed out by LoadAsset
// lose their bytes too. With false, only the map lets go, and holders keep their contents.
void AssetBundle::Unload(bool unloadAllLoadedObjects) {
    if (unloadAllLoadedObjects) {
        for (const auto& [name, bytes] : assets_) std::string().swap(*bytes);
    }
    assets_.clear();
}

}  // namespace vintrel
