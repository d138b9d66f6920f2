#pragma once

#include <optional>
#include <string>
#include <vector>

#include "vintrel/host.h"
#include "vintrel/listen_pack.h"
#include "vintrel/social/user.h"

namespace vintrel {

class Runtime;

/// The player's platform friends, and other platform users ("guests") looked up by id.
class Contacts {
public:
    using Users = std::vector<UserPtr>;
    using Ids = std::vector<std::string>;

    const Users& GetPlatformFriends() const { return friendUsers_; }
    const Users& GetPlatformGuests() const { return guestUsers_; }

    /// Answers the new `Users`. While one query is out, another is ignored.
    void QueryPlatformFriends(const Listener& listener, std::string method);
    /// Adds to the guests and answers without a value. While one query is out, another is ignored.
    void QueryPlatformGuests(const Ids& ids, bool loadPictures, const Listener& listener, std::string method);

    /// Both answer without a value once every picture has arrived or failed. Unknown ids are skipped.
    void LoadFriendImages(const Ids& ids, const Listener& listener, std::string method);
    void LoadGuestImages(const Ids& ids, const Listener& listener, std::string method);

    /// Drops the pictures of the given guests, or of all, and empties the whole list either way.
    void ClearPlatformGuests(const std::optional<Ids>& ids = std::nullopt);

    /// The first position of that id, or -1.
    int findFriendIndex(const std::string& id) const;
    int findGuestIndex(const std::string& id) const;

protected:
    explicit Contacts(Runtime& runtime);

private:
    void onQueryFriendsSuccess(const std::string& data);
    void onQueryGuestsSuccess(const std::string& data);

    Runtime& runtime_;
    HostReply friendsReply_;
    HostReply guestsReply_;
    Users friendUsers_;
    Users guestUsers_;
    ListenPack queryFriendsPack_;
    ListenPack queryGuestsPack_;
    bool loadWithImage_ = false;
};

}  // namespace vintrel
