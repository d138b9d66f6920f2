#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vintrel {

/// Says why a package cannot be had or read.
class BundleError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A package in memory: the plain files of an uncompressed tar archive, by name. The names are only
/// keys, for nothing is ever unpacked to disk or run.
class AssetBundle {
public:
    using Asset = std::shared_ptr<const std::string>;

    static constexpr std::size_t kMaxBytes = std::size_t{64} << 20U;

    /// Throws `BundleError` for an archive that is damaged, truncated or oversized, or holds a link.
    explicit AssetBundle(std::string_view archive);

    std::vector<std::string> GetAllAssetNames() const;
    /// The bytes of a file; null when there is none of that name.
    Asset LoadAsset(std::string_view name) const;
    /// Empties the package and, if asked, also the assets already taken from it.
    void Unload(bool unloadAllLoadedObjects);

private:
    std::map<std::string, std::shared_ptr<std::string>, std::less<>> assets_;
};

using AssetBundlePtr = std::shared_ptr<AssetBundle>;

}  // namespace vintrel
