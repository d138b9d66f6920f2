#include "vintrel/bundles/bundle_cache.h"

#include <set>

#include <fmt/core.h>

#include "engine/engine.h"
#include "engine/storage/files.h"
#include "protocol/digest.h"
#include "vintrel/net/pipeline.h"
#include "vintrel/net/transfer.h"
#include "vintrel/runtime.h"
#include "vintrel/storage/backend_keys.h"

namespace vintrel {
namespace {

namespace fs = std::filesystem;

/// Enough of a digest to tell any two backends apart.
constexpr std::size_t kBackendDigitsInName = 16;

constexpr engine::WebLimits kLimits{.maxBytes = AssetBundle::kMaxBytes, .timeout = kWatchedLimits.timeout};

/// Only a package that can be read is kept.
AssetBundlePtr Keep(const Transfer& transfer, const fs::path& file) {
    if (!transfer.Succeeded()) throw BundleError(transfer.timedOut ? "timed out" : transfer.response.error);
    auto bundle = std::make_shared<AssetBundle>(transfer.response.body);
    if (!engine::WriteFile(file, transfer.response.body)) throw BundleError("cannot write " + file.string());
    return bundle;
}

}  // namespace

void BundleCache::Fetch(const Table& entry, Handler onEnd, Progress onProgress) {
    runtime_.Later([this, entry, onEnd = std::move(onEnd), onProgress = std::move(onProgress)] {
        const AssetBundlePtr copy = ReadCopy(entry);
        copy ? onEnd(copy, "") : Download(entry, onEnd, onProgress);
    });
}

void BundleCache::KeepOnly(const std::vector<Table>& entries) const {
    std::set<fs::path> kept;
    for (const Table& entry : entries) kept.insert(FileOf(entry));
    std::error_code ignored;
    // The folders within are other backends'.
    for (const fs::directory_entry& file : fs::directory_iterator(Folder(), ignored)) {
        if (file.is_regular_file(ignored) && !kept.contains(file.path())) fs::remove(file.path(), ignored);
    }
}

/// The embedded server's packages lie in the folder itself, as they always have.
fs::path BundleCache::Folder() const {
    fs::path folder = runtime_.GetEngine().GetFolders().cache / "bundles";
    const std::string backend = BackendName(runtime_);
    if (backend.empty()) return folder;
    return folder / ("backend-" + protocol::Sha256Hex(backend).substr(0, kBackendDigitsInName));
}

fs::path BundleCache::FileOf(const Table& entry) const {
    return Folder() / protocol::Sha256Hex(fmt::format("{} {} {}", entry.toLong("version"),
                                                      BackendName(runtime_), entry.toString("url")));
}

/// An address that is only a path is on the backend's own server.
std::string BundleCache::AddressOf(const Table& entry) const {
    std::string address = entry.toString("url");
    if (!address.starts_with('/')) return address;
    const std::string& backend = pipeline_.ServerUrl();
    return backend.substr(0, backend.find('/', backend.find("//") + 2)) + address;
}

AssetBundlePtr BundleCache::ReadCopy(const Table& entry) const try {
    const auto bytes = engine::ReadFile(FileOf(entry), AssetBundle::kMaxBytes);
    return bytes ? std::make_shared<AssetBundle>(*bytes) : nullptr;
} catch (const BundleError& error) {
    runtime_.DebugLog(fmt::format("A cached package is fetched again: {}", error.what()));
    return nullptr;
}

void BundleCache::Download(const Table& entry, Handler onEnd, Progress onProgress) {
    Watch(
        runtime_, runtime_.GetEngine().GetWeb().Get(AddressOf(entry), kLimits),
        [file = FileOf(entry), onEnd = std::move(onEnd)](const Transfer& transfer) {
            AssetBundlePtr bundle;
            try {
                bundle = Keep(transfer, file);
            } catch (const BundleError& error) {
                return onEnd(nullptr, error.what());
            }
            onEnd(bundle, "");
        },
        std::move(onProgress));
}

}  // namespace vintrel
