/*
 * Saved games are taken through DecodeSave and compared again as JSON with ToHashtable or as text
 * with EncodeSave. The tests begin with a round trip of the whole table, go on to odd,
 * out-of-range and older stored values, and end with texts that give no save and with the frame
 * ids. Load throws when DecodeSave returns nullopt, so the test of refused texts calls DecodeSave
 * itself.
 */
#include "record/save_text.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "record/history.h"

namespace record {
namespace {

using nlohmann::json;
using testing::ElementsAre;
using testing::HasSubstr;

GameSave Load(std::string_view text) {
    return DecodeSave(text).value();
}

TEST(SaveText, EveryStoredFieldComesBack) {
    json table = ToHashtable({});
    // A field left out of both directions would still compare equal below; this count is what
    // notices it.
    ASSERT_EQ(table.size(), 78U);
    for (json& value : table) {
        if (value.is_boolean()) value = !value.get<bool>();
        // The 3 must survive the clamping on load, and even Daily_Win_Level, which ends at 4, lets
        // it through.
        if (value.is_number()) value = 3;
        if (value.is_string()) value = "S2";
    }
    EXPECT_EQ(ToHashtable(Load(table.dump())), table);
}

TEST(SaveText, KeepsTheStoredForms) {
    GameSave save{.PlayerName = "小明\"", .Daily_Coin = 1.5e20, .vipExpirationDate = 5'000'000'000};
    AddToHistory(save, {.Date = 7, .DidWin = false, .Result = -3000});
    UnlockFrame(save, "2_4");

    const std::string text = EncodeSave(save);
    // A double with a whole value is written without ".0", which the library's own dump would add.
    EXPECT_THAT(text, HasSubstr(R"("Currency":30000,)"));
    EXPECT_THAT(text, HasSubstr(R"("\u5c0f\u660e\"")"));
    EXPECT_THAT(text, HasSubstr(R"(["{\"Date\":7,\"DidWin\":\"False\",\"Result\":-3000}",null,)"));
    EXPECT_EQ(Load(text), save);
}

TEST(SaveText, ConvertsLeniently) {
    // Each row is key, stored value, loaded value. Halves round to even (2.5 to 2, 3.5 to 4), and
    // 5,000,000,000 becomes 0 for Diamond rather than the largest int.
    const std::tuple<const char*, json, json> cases[] = {
        {"GameSpeed", 2.5, 2},
        {"GameSpeed", 3.5, 4},
        {"GameSpeed", "x", 1},
        {"GameSpeed", " +2 ", 2},
        {"Diamond", 5'000'000'000, 0},
        {"Diamond", true, 1},
        {"Diamond", json::array({1}), 0},
        {"buyTime", 1e19, 99},
        {"IsFirstTime", " FALSE", false},
        {"IsFirstTime", 0, false},
        {"Currency", "12.5", 12.5},
        {"Currency", "NaN", 30000},
        {"PlayerName", nullptr, "Player"},
        {"PlayerName", "", ""},
        {"PlayerName", 12, "12"},
    };
    for (const auto& [key, stored, loaded] : cases)
        EXPECT_EQ(ToHashtable(Load(json{{key, stored}}.dump()))[key], loaded) << key << ' ' << stored;
}

TEST(SaveText, BringsSelectingValuesIntoRange) {
    // Values mostly move to the nearest bound, as 77 does to 50, but lastPurchase turns 5 into 0
    // although 3 is kept.
    const std::tuple<const char*, json, json> cases[] = {
        {"historyIndex", -4, 0},  {"historyIndex", 77, 50},  {"historyCounts", 900, 50},
        {"CurrentTitle", 0, 1},   {"CurrentTitle", 36, 35},  {"CurrentTitleLevel", 100, 99},
        {"CurrencyLevel", 12, 9}, {"Daily_Win_Level", 5, 4}, {"Achievement_Coin_Level", -1, 0},
        {"lastPurchase", 5, 0},   {"Currency", -1, 0},       {"Currency", 2e300, 1e300},
        {"Diamond", -1, 0},
    };
    for (const auto& [key, stored, loaded] : cases)
        EXPECT_EQ(ToHashtable(Load(json{{key, stored}}.dump()))[key], loaded) << key << ' ' << stored;
}

TEST(SaveText, ReadsListsInTheirOlderForms) {
    // A list stored as an object loads in reverse order of its keys and drops null, while a
    // gameHistory key is the slot itself.
    const GameSave save = Load(R"({"avatarFrames": [{}, 7, {"unlocked": false}, {"unlocked": "True"}],
        "avatarList": {"0": "2_4", "1": "S4", "2": null}, "gameHistory": {"1": "game", "50": "surplus"}})");
    EXPECT_THAT(save.avatarList, ElementsAre("S4", "2_4"));
    EXPECT_EQ(std::ranges::count(save.avatarFrames, true, &AvatarFrame::unlocked), 2);
    EXPECT_TRUE(save.avatarFrames[18].unlocked);
    EXPECT_EQ(save.gameHistory[1], "game");
}

TEST(SaveText, TellsANewPlayerFromAnUnreadableText) {
    EXPECT_EQ(DecodeSave(""), GameSave{});
    EXPECT_EQ(DecodeSave("{}"), GameSave{});
    // The first text is valid JSON but no object, the second breaks off, and the third opens
    // 100,000 arrays.
    for (const std::string& text :
         {std::string("[1]"), std::string(R"({"Diamond":)"), std::string(100'000, '[')})
        EXPECT_EQ(DecodeSave(text), std::nullopt);
}

TEST(AvatarFrames, OnlyTheKnownIdsHaveALook) {
    EXPECT_EQ(FindFrameLook("")->image, "Frame_0");
    EXPECT_EQ(FindFrameLook("S10")->image, "SpecialFrame_10");
    EXPECT_EQ(FindFrameLook("10_4")->image, "Frame_10");
    EXPECT_EQ(FindFrameLook("10_4")->color, 4);
    EXPECT_EQ(MakeFrameTable().back().level, 90);
    // S0, S11, 3_6 and 11_1 each lie one step outside the accepted numbers.
    for (const char* id : {"S0", "S11", "3_6", "11_1", "S../../secret", "_"})
        EXPECT_FALSE(FindFrameLook(id)) << id;
}

}  // namespace
}  // namespace record
