#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "vintrel/bundles/bundle_cache.h"
#include "vintrel/listen_pack.h"

namespace vintrel {

/// The stored settings that list the packages, and say that a download has been completed; each backend
/// has its own.
inline constexpr char kBundleListKey[] = "VintrelAssetbundle";
inline constexpr char kHasBundlesKey[] = "VintrelHasResource";

/// The downloadable packages that the backend lists. One run, to disk or to memory, goes on at a time;
/// its update method gets the `float` share of it that is done in each frame of a download and 1 at the
/// end, and a failure method an `int` error code.
class AssetBundles {
public:
    using Keys = std::vector<std::string>;

    bool HasAnyAssetBundle() const;
    Keys GetAssetBundleKeys() const;

    /// Fetches the server's list and answers a `bool`: whether the device's differs.
    void CheckAssetBundleNeedDownloadOrUpdate(const Listener& listener, std::string onSuccess,
                                              std::string onFailed);
    /// Downloads what is missing of that list, trying each package four times.
    void LoadAssetBundleToDisk(const Listener& listener, std::string onSuccess, std::string onFailed,
                               std::string onUpdate);

    /// Passes over keys that are unknown, already loaded or not to be had. Ignored during another run.
    void LoadAssetBundleToMemory(const Keys& keys, const Listener& listener, std::string onEnd,
                                 std::string onUpdate);
    /// Null unless it is loaded.
    AssetBundlePtr GetAssetBundleFromMemory(const std::string& key) const;
    void UnloadAssetBundleFromMemory(const Keys& keys, bool unloadAllLoadedObjects);

    /// Forgets both lists and deletes every package from the disk.
    void ClearAssetBundle();

protected:
    AssetBundles(Runtime& runtime, Pipeline& pipeline);

private:
    /// Tables with "key", "url" and "version".
    using Entries = std::vector<Table>;

    /// Tells the update method of the run's share that is done.
    void TellProgress(std::size_t count, std::size_t index, float progress) const;
    void DownloadFrom(const Entries& wanted, std::size_t index, int failures);
    void FinishDownload();
    void LoadFrom(const Entries& wanted, std::size_t index);
    void EndRun();

    Runtime& runtime_;
    Pipeline& pipeline_;
    const std::string listKey_;
    const std::string completedKey_;
    BundleCache cache_;
    Entries assetBundleList_;
    /// The server's list, once a check has brought it.
    std::optional<Entries> assetBundleListStamp_;
    std::map<std::string, AssetBundlePtr> assetBundleTable_;
    ListenPack assetBundlePack_;
};

}  // namespace vintrel
