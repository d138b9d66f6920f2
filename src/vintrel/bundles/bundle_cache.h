#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "vintrel/bundles/asset_bundle.h"
#include "vintrel/net/table.h"

namespace vintrel {

class Pipeline;

/// The packages of one backend on this device. An entry is a table with "url" and "version", and its
/// file is named by their digest, so nothing from outside decides a path.
class BundleCache {
public:
    /// Gets the package, or null and the reason.
    using Handler = std::function<void(const AssetBundlePtr& bundle, const std::string& error)>;
    /// Told in each frame of a download how much of it has arrived, from 0 to 1.
    using Progress = std::function<void(float progress)>;

    BundleCache(Runtime& runtime, const Pipeline& pipeline) : runtime_(runtime), pipeline_(pipeline) {}

    /// Reads the package, or else downloads and keeps it. Answers on a later frame.
    void Fetch(const Table& entry, Handler onEnd, Progress onProgress = {});
    /// Deletes every package of this backend but these.
    void KeepOnly(const std::vector<Table>& entries) const;

private:
    std::filesystem::path Folder() const;
    std::filesystem::path FileOf(const Table& entry) const;
    std::string AddressOf(const Table& entry) const;
    AssetBundlePtr ReadCopy(const Table& entry) const;
    void Download(const Table& entry, Handler onEnd, Progress onProgress);

    Runtime& runtime_;
    const Pipeline& pipeline_;
};

}  // namespace vintrel
