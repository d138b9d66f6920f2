/*
 * Runs the photo cache against a real HTTP server on a thread of its own. Show asks for a picture,
 * Update starts the fetches, and Arrive waits for the web to fall idle before a further Update
 * hands out what came. As every byte of a picture equals its number, one byte tells which picture
 * a profile shows.
 */
#include "game/hub/photo_cache.h"

#include <thread>

#include <httplib.h>

#include "engine/scene/world.h"
#include "flow/flow_fixture.h"

namespace game {
namespace {

/// Serves at "/N" a square picture N pixels wide, all of whose bytes are N.
class Photos : public FlowTest {
protected:
    Photos() {
        // With one request per connection, no server thread stays waiting on an idle connection
        // when the server is stopped.
        server.set_keep_alive_max_count(1);
        server.Get(R"(/(\d+))", [](const httplib::Request& request, httplib::Response& answer) {
            const int side = std::stoi(request.matches[1]);
            answer.set_content(
                engine::EncodePng({side, side, std::vector<std::uint8_t>(4UL * side * side, side)}),
                "image/png");
        });
        address = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1")) + "/";
        // The port is bound before the thread starts, so the address is complete by now. The loop
        // below holds the test until the server is listening.
        serving = std::jthread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
        player.Step();
    }

    // Ends listen_after_bind; without it the thread's destructor would wait for ever. The thread
    // is declared after the server and so is joined before the server is destroyed.
    ~Photos() override { server.stop(); }

    engine::SpriteRenderer& Wanting(const std::string& path) {
        auto& profile = player.Engine().GetWorld().Create("Profile").Add<engine::SpriteRenderer>();
        photos.Show(profile, address + path);
        return profile;
    }

    void Arrive() {
        player.Engine().GetWeb().WaitUntilIdle(std::chrono::seconds(30));
        photos.Update();
    }

    /// 0 for the default picture.
    static int Shown(const engine::SpriteRenderer& profile) {
        return profile.GetTexture() ? profile.GetTexture()->Pixels().pixels.at(3) : 0;
    }

    httplib::Server server;
    std::string address;
    std::jthread serving;
    PhotoCache photos{Hub()};
};

TEST_F(Photos, APictureLandsOnlyWhereItsPlayerStillShows) {
    auto& reused = Wanting("20");
    const auto& kept = Wanting("20");
    photos.Update();
    // The profile is given to a player without a picture while "20" is under way, so the arrival
    // may reach only the other profile.
    photos.Show(reused, "");
    Arrive();
    EXPECT_EQ(Shown(reused), 0);
    EXPECT_EQ(Shown(kept), 20);
    // Shown without an Update or a wait, so it comes from the cache.
    EXPECT_EQ(Shown(Wanting("20")), 20);

    const auto& late = Wanting("30");
    photos.Update();
    // Clear drops the request that is still under way but leaves pictures already shown.
    photos.Clear();
    Arrive();
    EXPECT_EQ(Shown(late), 0);
    EXPECT_EQ(Shown(kept), 20);
}

TEST_F(Photos, FourAreFetchedAtATimeAndFailuresKeepTheDefault) {
    const std::array first{&Wanting("8"), &Wanting("missing"), &Wanting("21"), &Wanting("22")};
    const auto& fifth = Wanting("23");
    photos.Update();
    Arrive();
    // The picture 8 pixels wide counts as a failure, just like the address that the server does
    // not know. The fifth is still waiting: the Update in the first Arrive starts its fetch, and
    // the second Arrive lands it.
    EXPECT_THAT((std::array{Shown(*first[0]), Shown(*first[1]), Shown(*first[3]), Shown(fifth)}),
                testing::ElementsAre(0, 0, 22, 0));
    Arrive();
    EXPECT_EQ(Shown(fifth), 23);
}

}  // namespace
}  // namespace game
