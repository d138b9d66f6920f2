#include "vintrel/bundles/asset_bundles.h"

#include <algorithm>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/engine.h"
#include "engine/storage/settings.h"
#include "protocol/action_names.h"
#include "protocol/json_text.h"
#include "vintrel/net/pipeline.h"
#include "vintrel/runtime.h"
#include "vintrel/storage/backend_keys.h"

namespace vintrel {
namespace {

constexpr int kRetries = 3;

std::string KeyOf(const Table& entry) {
    return entry.toString("key");
}

bool IsSameVersion(const Table& a, const Table& b) {
    return !a["version"].is_null() && a["version"] == b["version"];
}

std::vector<Table> ReadStoredList(const Runtime& runtime, const std::string& key) {
    const nlohmann::json holder{{"list", runtime.GetEngine().GetSettings().GetString(key, "[]")}};
    return Table(holder, runtime).toArrayList("list");
}

}  // namespace

AssetBundles::AssetBundles(Runtime& runtime, Pipeline& pipeline)
    : runtime_(runtime),
      pipeline_(pipeline),
      listKey_(KeyFor(runtime, kBundleListKey)),
      completedKey_(KeyFor(runtime, kHasBundlesKey)),
      cache_(runtime, pipeline),
      assetBundleList_(ReadStoredList(runtime, listKey_)) {}

bool AssetBundles::HasAnyAssetBundle() const {
    return runtime_.GetEngine().GetSettings().GetInt(completedKey_) == 1;
}

AssetBundles::Keys AssetBundles::GetAssetBundleKeys() const {
    Keys keys(assetBundleList_.size());
    std::ranges::transform(assetBundleList_, keys.begin(), KeyOf);
    return keys;
}

void AssetBundles::CheckAssetBundleNeedDownloadOrUpdate(const Listener& listener, std::string onSuccess,
                                                        std::string onFailed) {
    const ListenPack pack(listener, std::move(onSuccess), std::move(onFailed));
    pipeline_.Send(
        pipeline_.NewRequest(protocol::action::kGameContent), pack, [this, pack](const Answer& answer) {
            if (!answer.ok) return pipeline_.FailUnexpected(pack, "ACTION_CONTENT", answer);
            const Entries& listed = assetBundleListStamp_.emplace(answer.payload.toArrayList("data"));
            const bool updateNeeded =
                std::ranges::mismatch(listed, assetBundleList_, IsSameVersion).in1 != listed.end();
            pack.callSuccess(updateNeeded);
        });
}

void AssetBundles::LoadAssetBundleToDisk(const Listener& listener, std::string onSuccess,
                                         std::string onFailed, std::string onUpdate) {
    const ListenPack pack(listener, std::move(onSuccess), std::move(onFailed), std::move(onUpdate));
    if (!assetBundleListStamp_) {
        runtime_.DebugLog(
            "you need call CheckAssetBundleNeedDownloadOrUpdate() first before LoadAssetBundleToDisk()");
        return pack.callFailed(ERROR_CODE_IRREGULAR);
    }
    if (runtime_.IsBusy(assetBundlePack_, "LoadAssetBundleToDisk"))
        return pack.callFailed(ERROR_CODE_IRREGULAR);
    assetBundlePack_ = pack;
    DownloadFrom(*assetBundleListStamp_, 0, 0);
}

void AssetBundles::TellProgress(std::size_t count, std::size_t index, float progress) const {
    const float step = 1.0F / static_cast<float>(count);
    assetBundlePack_.callUpdate(step * static_cast<float>(index) + step * progress);
}

// A run carries its own list, which a check or a clearing in the meantime cannot change.
void AssetBundles::DownloadFrom(const Entries& wanted, std::size_t index, int failures) {
    if (index == wanted.size()) return FinishDownload();
    cache_.Fetch(
        wanted[index],
        [this, wanted, index, failures](const AssetBundlePtr& bundle, const std::string& error) {
            if (bundle) {
                if (assetBundleList_.size() <= index) assetBundleList_.resize(index + 1, wanted[index]);
                std::copy_n(wanted.begin(), index + 1, assetBundleList_.begin());
                DownloadFrom(wanted, index + 1, 0);
            } else if (failures < kRetries) {
                DownloadFrom(wanted, index, failures + 1);
            } else {
                runtime_.DebugLog(
                    fmt::format("The package {} could not be downloaded: {}", KeyOf(wanted[index]), error));
                assetBundlePack_.callFailed(ERROR_CODE_ACCESS_FAILED);
            }
        },
        [this, count = wanted.size(), index](float progress) { TellProgress(count, index, progress); });
}

void AssetBundles::FinishDownload() {
    nlohmann::json list = nlohmann::json::array();
    for (const Table& entry : assetBundleList_) {
        list.push_back({{"key", entry["key"]}, {"url", entry["url"]}, {"version", entry["version"]}});
    }
    engine::Settings& settings = runtime_.GetEngine().GetSettings();
    settings.Together([&] {
        settings.SetString(listKey_, protocol::WriteJson(list));
        settings.SetInt(completedKey_, 1);
    });
    cache_.KeepOnly(assetBundleList_);
    EndRun();
}

void AssetBundles::LoadAssetBundleToMemory(const Keys& keys, const Listener& listener, std::string onEnd,
                                           std::string onUpdate) {
    const ListenPack pack(listener, std::move(onEnd), {}, std::move(onUpdate));
    if (keys.empty()) return pack.callSuccess();
    if (runtime_.IsBusy(assetBundlePack_, "LoadAssetBundleToMemory")) return;
    assetBundlePack_ = pack;
    Entries wanted;
    for (const std::string& key : keys) {
        const auto entry = std::ranges::find(assetBundleList_, key, KeyOf);
        if (entry != assetBundleList_.end() && !assetBundleTable_.contains(key)) wanted.push_back(*entry);
    }
    LoadFrom(wanted, 0);
}

void AssetBundles::LoadFrom(const Entries& wanted, std::size_t index) {
    if (index == wanted.size()) return EndRun();
    cache_.Fetch(
        wanted[index],
        [this, wanted, index](const AssetBundlePtr& bundle, const std::string& error) {
            const std::string key = KeyOf(wanted[index]);
            if (bundle) {
                assetBundleTable_.emplace(key, bundle);
            } else {
                runtime_.DebugLog(fmt::format("The package {} could not be loaded: {}", key, error));
            }
            LoadFrom(wanted, index + 1);
        },
        [this, count = wanted.size(), index](float progress) { TellProgress(count, index, progress); });
}

void AssetBundles::EndRun() {
    assetBundlePack_.callUpdate(1);
    assetBundlePack_.callSuccess();
}

AssetBundlePtr AssetBundles::GetAssetBundleFromMemory(const std::string& key) const {
    const auto loaded = assetBundleTable_.find(key);
    return loaded == assetBundleTable_.end() ? nullptr : loaded->second;
}

void AssetBundles::UnloadAssetBundleFromMemory(const Keys& keys, bool unloadAllLoadedObjects) {
    for (const std::string& key : keys) {
        if (const auto loaded = assetBundleTable_.extract(key))
            loaded.mapped()->Unload(unloadAllLoadedObjects);
    }
}

void AssetBundles::ClearAssetBundle() {
    assetBundleList_.clear();
    assetBundleListStamp_.reset();
    engine::Settings& settings = runtime_.GetEngine().GetSettings();
    settings.Together([&] {
        settings.DeleteKey(listKey_);
        settings.DeleteKey(completedKey_);
    });
    cache_.KeepOnly({});
}

}  // namespace vintrel
