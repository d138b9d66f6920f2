#include "game/module/module_interface.h"

#include <set>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <httplib.h>

#include "app/game.h"
#include "drive/player.h"
#include "drive/steps.h"
#include "drive/table_steps.h"
#include "engine/graphics/text_mesh.h"
#include "vintrel/vintrel.h"

namespace game {
namespace {

struct StandInModule final : IGambleBehavior {
    void SetMusicVolume(float volume) override { heard.push_back(fmt::format("music {}", volume)); }
    void SetSFXVolume(float volume) override { heard.push_back(fmt::format("effects {}", volume)); }
    void SetSpeed(int speed) override { heard.push_back(fmt::format("speed {}", speed)); }
    void SetLanguage(const std::string& language) override { heard.push_back(language); }
    void RequestReturnToLobby() override {}
    void RequestReturnToGameplay() override {}
    void PopUpButtonPressed(int index) override { heard.push_back(fmt::format("button {}", index)); }
    void CPUInfo(std::span<const CPUProfile> profiles) override {
        heard.emplace_back("opponents");
        opponents.assign(profiles.begin(), profiles.end());
    }

    std::vector<std::string> heard;
    std::vector<CPUProfile> opponents;
};

/// A backend whose random users are named after their pictures: a large one, a placeholder and two bad ones.
class PictureServer {
public:
    PictureServer() {
        for (const int side : {200, 8}) {
            http_.Get(fmt::format("/{}", side), [side](const auto&, httplib::Response& response) {
                // Side by 100 pixels at four bytes each makes side * 400 bytes, 80,000 for the
                // larger picture.
                const engine::Picture picture{side, 100, std::vector<std::uint8_t>(side * 400, 255)};
                response.set_content(engine::EncodePng(picture), "image/png");
            });
        }
        http_.Post("/", [this](const auto&, httplib::Response& response) {
            // The first row has a malformed address and no level. The name "missing" leads to a
            // path without a handler, so that download fails with a 404.
            std::string rows = R"({"name":"broken","avatar":"http://["})";
            for (const char* name : {"200", "8", "missing"}) {
                rows += fmt::format(
                    R"(,{{"name":"{0}","avatar":"{1}{0}","title_level":77,"avatar_frame":"2_3"}})", name,
                    url);
            }
            response.set_content(R"({"result":true,"payload":{"rand_users":[)" + rows + "]}}",
                                 "application/json");
        });
        http_.set_keep_alive_max_count(1);
        // Binding before listening makes the port known, so the address is set before the thread
        // can serve a request whose handler reads it.
        url = fmt::format("http://127.0.0.1:{}/", http_.bind_to_any_port("127.0.0.1"));
        thread_ = std::jthread([this] { http_.listen_after_bind(); });
        while (!http_.is_running()) std::this_thread::yield();
    }
    // Stopping makes listen_after_bind return, without which the thread could not be joined. The
    // thread is declared after the server, so it is joined before the server goes away.
    ~PictureServer() { http_.stop(); }

    std::string url;

private:
    httplib::Server http_;
    std::jthread thread_;
};

class OutsideModule : public testing::Test {
protected:
    OutsideModule() {
        drive::ReachMenu(player);
        player.Save().HasAskDoubleCoin = true;
    }

    // Clears the record first, so that the wait ends on the answer to this request. The extra step
    // gives a second answer the chance to turn up, and the count of one then rules it out.
    void AskForOpponents(int count) {
        module.heard.clear();
        lobby.GetCPUInfo(&module, count);
        player.WaitUntil("the opponents", [&] { return !module.heard.empty(); });
        player.Step();
        EXPECT_EQ(module.heard.size(), 1U);
        EXPECT_FALSE(player.Hub().isQuering);
    }

    // Declared first and so destroyed last: it outlives the player and the lobby interface, which
    // is handed a pointer to it.
    StandInModule module;
    drive::Player player;
    ModuleInterface lobby{player.Hub()};
};

TEST_F(OutsideModule, GetsInventedOpponentsNearThePlayersLevelWhenThereAreNoOthers) {
    player.Save().CurrentTitleLevel = 3;
    AskForOpponents(9);
    std::set<std::string> names;
    for (const CPUProfile& opponent : module.opponents) {
        names.insert(opponent.name);
        EXPECT_THAT(opponent.level, testing::AllOf(testing::Ge(1), testing::Le(7)));
        EXPECT_EQ(opponent.profile->Require<engine::TextMesh>("Level").Text(),
                  std::to_string(opponent.level));
        EXPECT_TRUE(opponent.frameTextures[1] && !opponent.profile->ActiveSelf());
    }
    EXPECT_EQ(names.size(), 6U);

    const auto last = module.opponents.back().profile;
    player.Game().Host().SetConduct({.offline = true});
    AskForOpponents(2);
    EXPECT_EQ(module.opponents.size(), 2U);
    // The profile objects of one answer are gone once the next has arrived, so a module cannot
    // hold on to them across requests.
    EXPECT_FALSE(last);
    EXPECT_TRUE(player.Listens(CurrentScene::Menu));
    EXPECT_EQ(lobby.GetPlayerProfile().level, 3);
}

TEST_F(OutsideModule, GetsOtherPlayersOnceEveryPictureHasArrivedOrFailed) {
    const PictureServer server;
    player.Hub().Backend().InitializeWithUrl(server.url, "key");
    AskForOpponents(5);
    ASSERT_EQ(module.opponents.size(), 5U);
    for (const CPUProfile& opponent : module.opponents) {
        ASSERT_EQ(opponent.profileSprite != nullptr, opponent.name == "200") << opponent.name;
        if (!opponent.profileSprite) continue;
        // The source is 200 by 100 pixels, so the sprite does not keep the size or shape of the
        // download.
        EXPECT_EQ(opponent.profileSprite->GetSize(), engine::Size(129, 129));
        EXPECT_EQ(opponent.level, 77);
        EXPECT_NE(opponent.frameColors[0], opponent.frameColors[1]);
    }
    // The rows 200, 8 and missing keep their level of 77, although just the first of them has a
    // usable picture.
    EXPECT_EQ(std::ranges::count(module.opponents, 77, &CPUProfile::level), 3);

    // A picture that is still on its way does not go to whoever has taken the slot.
    std::vector<vintrel::Friend> users{{.name = "Late", .imageURL = server.url + "200"}};
    std::vector<std::string> names{"Invented"};
    // Slot 0 starts a download for Late and is handed to Invented before it ends. AskForOpponents
    // has left one entry in the record, so a size of two marks one further report.
    lobby.GenerateCPUName(0, users);
    lobby.GenerateCPUName(6, names);
    lobby.GenerateCPUName(0, names);
    player.WaitUntil("the download", [&] { return module.heard.size() == 2; });
    EXPECT_EQ(module.opponents[0].name, "Invented");
    EXPECT_FALSE(module.opponents[0].profileSprite);
}

TEST_F(OutsideModule, BorrowsTheSettingsAndTheBoxAtTheTableAndReturnsToTheLobby) {
    drive::SitDown(player);
    lobby.InitSetting(&module);
    for (const char* button :
         {"btn_Music", "btn_Effect", "btn_Speed", "btn_EN_US", "btn_ZH_TW", "btn_Home", "btn_pop_No"}) {
        player.Tap(button);
    }
    lobby.CloseSetting();
    EXPECT_FALSE(player.Hub().isSettingActive);

    lobby.InitPopUpMessage(nullptr, "Out of time", {BTN_TEXT_CLOSE});
    player.WaitForBox();
    EXPECT_TRUE(player.Shows("Out of time"));
    player.Tap("btn_pop_No");
    // Eight taps leave five entries: choosing EN_US adds none, and the two taps on btn_pop_No
    // account for a single "button 0".
    EXPECT_THAT(module.heard, testing::ElementsAre("music 0", "effects 0", "speed 2", "ZH_TW", "button 0"));

    lobby.ReturnToLobby();
    player.WaitUntil("the menu", [&] { return player.Hub().currentScene == CurrentScene::Menu; });
}

}  // namespace
}  // namespace game
