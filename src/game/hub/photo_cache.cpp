/*
 * Fills sprites with pictures from the web through three collections: sprites that wait, downloads
 * under way and pictures that arrived. A request joins the waiting list, a later update starts its
 * download, and another one delivers the result to every sprite waiting for that address.
 */
#include "game/hub/photo_cache.h"

#include "game/hub/avatars.h"
#include "game/hub/game_manager.h"

namespace game {
namespace {

constexpr std::size_t kMostDownloads = 4;

}  // namespace

void PhotoCache::Show(engine::SpriteRenderer& profile, const std::string& url) {
    // Without this, a late answer to an earlier request could replace the newer picture.
    std::erase_if(waiting_, [&](const Waiting& waiting) { return waiting.profile.Get() == &profile; });
    if (const auto known = photos_.find(url); known != photos_.end())
        return ShowPhoto(profile, known->second);

    ShowPhoto(profile, nullptr);
    if (!url.empty() && url != hub_.Config().defaultPhotoUrl) waiting_.push_back({profile, url});
}

void PhotoCache::Update() {
    CollectArrivals();
    StartDownloads();
}

void PhotoCache::Clear() {
    photos_.clear();
    downloads_.clear();
    waiting_.clear();
}

void PhotoCache::CollectArrivals() {
    for (const auto& [url, download] : downloads_) {
        // Failures are entered too, so their address counts as known and is not fetched again.
        if (download->done) photos_[url] = PhotoFrom(*download);
    }
    std::erase_if(downloads_, [](const auto& entry) { return entry.second->done; });

    for (const auto& [profile, url] : waiting_) {
        if (profile && photos_.contains(url)) ShowPhoto(*profile, photos_[url]);
    }
    std::erase_if(waiting_, [this](const Waiting& waiting) {
        return !waiting.profile || photos_.contains(waiting.url);
    });
}

void PhotoCache::StartDownloads() {
    for (const auto& [profile, url] : waiting_) {
        if (downloads_.size() >= kMostDownloads) return;
        // The handle may be followed unchecked because CollectArrivals, which runs first, has just
        // dropped the waiting entries whose sprite is gone.
        if (!downloads_.contains(url) && profile->IsVisible())
            downloads_[url] = hub_.GetEngine().GetWeb().Get(url);
    }
}

}  // namespace game
