/*
 * Checks how pictures are fetched, cached and handed to users, with the gateway as the file
 * server. Tests prepare files, start a load or feed the game a host message with picture
 * addresses, then wait for the event that ends it. The gateway is declared before the device,
 * which needs its address and must be destroyed first.
 */
#include <gtest/gtest.h>

#include "device.h"
#include "engine/storage/files.h"
#include "engine/storage/settings.h"
#include "gateway.h"

namespace vintrel::testing {
namespace {

class Pictures : public ::testing::Test {
protected:
    /// Serves a translucent square picture and returns its address.
    std::string Serve(const std::string& name, int side) {
        // The gateway knows a file by its path, with the slash that `Url` already ends in. Every
        // byte is 100, alpha included, so a picture made opaque can be told from the original.
        gateway.Answer("/" + name,
                       engine::EncodePng({side, side, std::vector<std::uint8_t>(side * side * 4, 100)}));
        return gateway.Url() + name;
    }

    engine::TexturePtr Load(const std::string& address, int width = 0, bool force = false) {
        device->LoadAndCacheImage(address, device.Inbox(), "ok", width, 0, 42, force);
        const auto loaded = device.Take<LoadedImage>();
        EXPECT_EQ(std::any_cast<int>(loaded.extraData), 42);
        return loaded.picture;
    }

    Gateway gateway;
    Device device{gateway.Url()};
    std::filesystem::path cache = device.engine->GetFolders().cache;
};

TEST_F(Pictures, ThePlayersPhotoIsAskedForAt128Pixels) {
    // The sign-in names size 50 but only 128 is served, so a picture arrives only if the size was
    // rewritten.
    Serve("me?sz=128", 3);
    device.host.signIn = "id,Ada," + gateway.Url() + "me?sz=50";
    ASSERT_TRUE(device.Login());
    EXPECT_TRUE(device.RunUntil([&] { return device->GetPlatformUser()->image != nullptr; }));
}

TEST_F(Pictures, ANewListAndBatchDoNotDisturbOneInFlight) {
    const std::string slow = Serve("slow", 2);
    gateway.Stall("/slow");
    device->QueryPlatformFriends(device.Inbox(), "ok");
    // Asked while the first query is open; its event must not be heard, as the end of the test
    // checks.
    device->QueryPlatformFriends(device.Inbox(), "failed");
    device.HostSays("onQueryFriendsSuccess", "a<sp><sp>null<frsp><frsp>short<frsp>b<sp>Bo<sp>" + slow);
    const auto before = device.Take<Vintrel::Users>();
    ASSERT_EQ(before.size(), 3U);
    device->LoadFriendImages({"a", "unknown", "b"}, device.Inbox(), "other");
    ASSERT_TRUE(device.RunUntil([&] { return !gateway.Seen("/slow").empty(); }));

    device.HostSays("onQueryFriendsSuccess", "c<sp>Cy<sp>" + Serve("quick", 5));
    device->LoadFriendImages({"c"}, device.Inbox(), "ok");
    device.Take();
    EXPECT_TRUE(device.heard["other"].empty());

    gateway.Release();
    device.Take("other");
    // The user from the old list still gets the slow picture, 2 wide, although the device's list
    // now holds only the new friend.
    EXPECT_EQ(before[2]->image->Pixels().width, 2);
    EXPECT_EQ(device->GetPlatformFriends().at(0)->image->Pixels().width, 5);
    EXPECT_TRUE(device.heard["failed"].empty());
}

TEST_F(Pictures, AGuestQueryEndsWhenEveryPictureHasArrivedOrFailed) {
    device->QueryPlatformGuests({"a", "b"}, true, device.Inbox(), "ok");
    // Guests come as three fields each, so seven fields make two guests and the last is left over.
    // The second picture is a 404, which must not hold back the event.
    device.HostSays("onQueryGuestsSuccess",
                    "a,Al," + Serve("a", 2) + ",b,Bo," + gateway.Url() + "missing,rest");
    device.Take();
    const Vintrel::Users guests = device->GetPlatformGuests();
    ASSERT_EQ(guests.size(), 2U);
    EXPECT_FALSE(guests[1]->image);

    device->ClearPlatformGuests(Vintrel::Ids{"b"});
    EXPECT_TRUE(guests[0]->image);
    EXPECT_EQ(device->findGuestIndex("a"), -1);
}

TEST_F(Pictures, AreCachedResizedAndOpaqueUnderOurOwnNames) {
    const std::string address = Serve("a.png", 4);
    const engine::Picture first = Load(address, 2)->Pixels();
    // Only the width was asked for: 4 by 4 becomes 2 by 4, and alpha rises from 100 to 255.
    EXPECT_EQ(std::tie(first.width, first.height, first.pixels[3]), std::make_tuple(2, 4, 255));
    EXPECT_TRUE(Load(Serve("b.png?x=../../b", 1)));
    EXPECT_TRUE(exists(cache / "cache-2"));

    device.Restart();
    device.host.online = false;
    // The cached copy is used as it is, 2 wide, even when 9 is asked for.
    EXPECT_EQ(Load(address, 9)->Pixels().width, 2);
    EXPECT_FALSE(Load(address, 0, true));

    device.host.online = true;
    EXPECT_EQ(Load(address, 0, true)->Pixels().width, 4);
    ASSERT_TRUE(engine::WriteFile(cache / "cache-1", "damaged"));
    EXPECT_TRUE(Load(address));
    // The first load, the forced one and the one that replaces the damaged file.
    EXPECT_EQ(gateway.Seen("/a.png").size(), 3U);
    EXPECT_FALSE(exists(cache / "cache-3"));
}

TEST_F(Pictures, BadAddressesAndIndexEntriesTouchNoFile) {
    const auto local = cache / "local.png";
    ASSERT_TRUE(engine::WriteFile(local, engine::EncodePng({1, 1, {0, 0, 0, 0}})));
    gateway.Answer("/text", "not a picture");
    // Plants an index entry that points to a real picture, so a load that trusted the index would
    // succeed.
    device.engine->GetSettings().SetString("VintrelImageCache", R"({"ftp:x": "local.png"})");
    for (const std::string& address :
         {"file://" + local.string(), gateway.Url() + "text", std::string("ftp:x")}) {
        EXPECT_FALSE(Load(address)) << address;
    }
    EXPECT_FALSE(exists(cache / "cache-1"));
}

}  // namespace
}  // namespace vintrel::testing
