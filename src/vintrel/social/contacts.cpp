#include "vintrel/social/contacts.h"

#include <algorithm>

#include <fmt/core.h>

#include "vintrel/runtime.h"
#include "vintrel/social/downloads.h"
#include "vintrel/text.h"

namespace vintrel {
namespace {

using Users = Contacts::Users;

constexpr std::size_t kUserFields = 3;

int IndexOf(const Users& users, const std::string& id) {
    const auto found = std::ranges::find(users, id, &User::id);
    return found == users.end() ? -1 : static_cast<int>(found - users.begin());
}

Users WithPictures(const Users& users, const Contacts::Ids& ids) {
    Users chosen;
    for (const std::string& id : ids) {
        const int index = IndexOf(users, id);
        if (index >= 0 && !PictureAddress(*users[index]).empty()) chosen.push_back(users[index]);
    }
    return chosen;
}

/// Each batch holds its own users and its own count, so any number can be out at once.
void LoadBatch(Runtime& runtime, const Users& batch, const char* kind, const ListenPack& pack) {
    if (batch.empty()) {
        runtime.DebugLog(fmt::format("All {}s have no image", kind));
        return pack.callSuccess();
    }
    const auto left = std::make_shared<std::size_t>(batch.size());
    for (const UserPtr& user : batch) {
        runtime.DebugLog(fmt::format("{} image of {} = {}", kind, user->name, PictureAddress(*user)));
        loadImageFromNet(runtime, user, [&runtime, kind, pack, left, name = user->name] {
            runtime.DebugLog(fmt::format("{} image load complete, name = {}", kind, name));
            if (--*left > 0) return;
            runtime.DebugLog(fmt::format("All {} image load complete", kind));
            pack.callSuccess();
        });
    }
}

}  // namespace

Contacts::Contacts(Runtime& runtime) : runtime_(runtime) {
    friendsReply_ = runtime.Receive("onQueryFriendsSuccess",
                                    [this](const std::string& data) { onQueryFriendsSuccess(data); });
    guestsReply_ = runtime.Receive("onQueryGuestsSuccess",
                                   [this](const std::string& data) { onQueryGuestsSuccess(data); });
}

void Contacts::QueryPlatformFriends(const Listener& listener, std::string method) {
    if (runtime_.IsBusy(queryFriendsPack_, "QueryPlatformFriends")) return;
    queryFriendsPack_ = {listener, std::move(method)};
    if (!runtime_.HasNetwork() || !runtime_.GetHost()) return onQueryFriendsSuccess("");
    runtime_.GetHost()->QueryGPGSFriends(friendsReply_);
}

void Contacts::onQueryFriendsSuccess(const std::string& data) {
    for (const UserPtr& user : std::exchange(friendUsers_, {})) user->image = nullptr;
    for (const std::string& row : Split(data, kFriendSeparator)) {
        Fields fields = Split(row, kFieldSeparator, EmptyPieces::Keep);
        fields.resize(kUserFields);
        friendUsers_.push_back(std::make_shared<User>(User{fields[0], fields[1], fields[2]}));
    }
    queryFriendsPack_.callSuccess(friendUsers_);
}

void Contacts::QueryPlatformGuests(const Ids& ids, bool loadPictures, const Listener& listener,
                                   std::string method) {
    if (runtime_.IsBusy(queryGuestsPack_, "QueryPlatformGuests")) return;
    queryGuestsPack_ = {listener, std::move(method)};
    loadWithImage_ = loadPictures;
    if (!runtime_.HasNetwork() || !runtime_.GetHost()) return onQueryGuestsSuccess("");
    runtime_.GetHost()->QueryGooglePlusGuests(ids, guestsReply_);
}

void Contacts::onQueryGuestsSuccess(const std::string& data) {
    const Fields pieces = Split(data, ",", EmptyPieces::Keep);
    Ids ids;
    for (std::size_t i = 0; i + kUserFields <= pieces.size(); i += kUserFields) {
        guestUsers_.push_back(std::make_shared<User>(User{pieces[i], pieces[i + 1], pieces[i + 2]}));
        ids.push_back(pieces[i]);
    }
    if (!loadWithImage_) return queryGuestsPack_.callSuccess();
    LoadBatch(runtime_, WithPictures(guestUsers_, ids), "guest", queryGuestsPack_);
}

void Contacts::LoadFriendImages(const Ids& ids, const Listener& listener, std::string method) {
    LoadBatch(runtime_, WithPictures(friendUsers_, ids), "friend", {listener, std::move(method)});
}

void Contacts::LoadGuestImages(const Ids& ids, const Listener& listener, std::string method) {
    LoadBatch(runtime_, WithPictures(guestUsers_, ids), "guest", {listener, std::move(method)});
}

void Contacts::ClearPlatformGuests(const std::optional<Ids>& ids) {
    for (const UserPtr& user : std::exchange(guestUsers_, {})) {
        if (!ids || std::ranges::count(*ids, user->id) > 0) user->image = nullptr;
    }
}

int Contacts::findFriendIndex(const std::string& id) const {
    return IndexOf(friendUsers_, id);
}

int Contacts::findGuestIndex(const std::string& id) const {
    return IndexOf(guestUsers_, id);
}

}  // namespace vintrel
