/*
 * Checks how a player's record goes to storage and comes back: its exact stored text, damaged
 * input, copies kept aside, and the change from an older file. Most tests write through a Device,
 * restart it and read again, so that what they see has passed through storage and not just memory.
 * FileData carries the game, its version, the token and id, the timers and the extra tables
 * through these steps. Copies and old files are looked for by name in the engine's data folder.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "binary_stream.h"
#include "device.h"
#include "engine/storage/files.h"
#include "engine/storage/settings.h"
#include "vintrel/storage/stored_forms.h"

namespace vintrel::testing {
namespace {

using nlohmann::json;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

TEST(Records, AreStoredInTheirFixedFormsAndSurviveARestart) {
    Device device;
    EXPECT_EQ(device->GetGameData(), "{}");
    EXPECT_EQ(device->GetUserName(), std::nullopt);
    EXPECT_EQ(device->GetTimerInterval("chest"), -1);

    device->SaveGameData(R"({"coins": 1.5e300})");
    device->SetGameDataVersion(1);
    device->AddAppendData("extra", {{"a", 1}});
    device->ScheduleTimer("chest", 60);
    device->RatingApp();
    device->RememberUser(12, "小😀");
    // The 60 scheduled and this half second make the 60.5 read after the restart; an unknown timer
    // reads -1.
    device.engine.clock.Advance(0.5);
    device.Restart();

    const engine::Settings& settings = device.engine->GetSettings();
    // The game and the extra tables are nested as JSON, not as quoted text, but the timer is a
    // decimal string. The test never added the saveCount table: the single SaveGameData made it.
    const json expected = json::parse(R"({"fileDataVersion": 1, "gameToken": "", "gameID": "",
        "gameData": {"coins": 1.5e300}, "gameDataVersion": 1, "gameRate": true,
        "timeCounters": {"chest": "-8584016069454775808"}, "appendData": {"extra": {"a": 1}, "saveCount": {"saves": 1}}})");
    EXPECT_EQ(json::parse(settings.GetString("Brisvane")), expected);
    EXPECT_EQ(json::parse(device->GetUploadData()), expected);
    // Even the closing quote and brace are written as escapes, 0022 and 007D. The emoji lies above
    // FFFF, so it takes two UTF-16 units, D83D and DE00, which reading must join again.
    EXPECT_THAT(settings.GetString("BrisvaneSystem"),
                HasSubstr("\\u0022\\u5C0F\\uD83D\\uDE00\\u0022\\u007D"));
    EXPECT_EQ(device->GetTimerInterval("chest"), 60.5);
    EXPECT_EQ(device->GetUID(), 12);
    EXPECT_EQ(device->GetUserName(), "小😀");
    device->SaveGameData("{}");
    EXPECT_EQ(device->SaveCount(), 2);
}

// A count read from a damaged or hostile server record must never make an older copy the newer.
TEST(Records, ADamagedCountOfSavesIsNoneAndStaysSo) {
    // This is 9007199254740991, the end of the range in which a double holds each whole number
    // exactly. A count there stays put on a save, and one above it reads as none.
    constexpr std::int64_t kLargest = (std::int64_t{1} << 53) - 1;
    const struct {
        const char* name;
        json stored;
        std::optional<std::int64_t> read;
        std::optional<std::int64_t> afterSave;
    } cases[] = {
        {"a count", 5, 5, 6},
        {"none yet", json(), std::nullopt, 1},
        {"a table without it", json::object(), std::nullopt, std::nullopt},
        {"the largest", kLargest, kLargest, kLargest},
        {"too large", kLargest + 1, std::nullopt, std::nullopt},
        {"the largest signed", INT64_MAX, std::nullopt, std::nullopt},
        {"the largest unsigned", UINT64_MAX, std::nullopt, std::nullopt},
        {"negative", -1, std::nullopt, std::nullopt},
        {"fractional", 5.5, std::nullopt, std::nullopt},
        {"a string", "5", std::nullopt, std::nullopt},
    };
    for (const auto& count : cases) {
        SCOPED_TRACE(count.name);
        Device device;
        // Null means no table at all, so the first save starts the count at 1. An object is stored
        // as the whole table, and an empty one stays without a count even after a save; other
        // values are wrapped as saves.
        if (!count.stored.is_null())
            device->AddAppendData("saveCount",
                                  count.stored.is_object() ? count.stored : json{{"saves", count.stored}});
        EXPECT_EQ(device->SaveCount(), count.read);
        device->SaveGameData("{}");
        device.Restart();
        EXPECT_EQ(device->SaveCount(), count.afterSave);
    }
}

TEST(Records, ASaveThatCannotBeNestedCostsOnlyItself) {
    // The second text is well-formed JSON, but 64 arrays deep. Both come back as null, while the
    // version 4 set beside them survives.
    for (const std::string& save : {std::string("not JSON"), std::string(64, '[') + std::string(64, ']')}) {
        Device device;
        device->SetGameDataVersion(4);
        device->SaveGameData(save);
        device.Restart();
        EXPECT_EQ(device->GetGameData(), "null");
        EXPECT_EQ(device->GetGameDataVersion(), 4);
    }
}

TEST(Records, AnUnreadableRecordIsKeptOnceForItsOwnerAlone) {
    Device device;
    device.engine->GetSettings().SetString("Brisvane", R"({"gameData": {"coins": 9)");
    // A high surrogate followed by the escape for A is not a valid UTF-16 pair.
    device.engine->GetSettings().SetString("BrisvaneSystem", "\\uD83D\\u0041");
    device.Restart();
    device.Restart();

    EXPECT_EQ(device->GetGameData(), "{}");
    EXPECT_EQ(device->GetUID(), 0);
    EXPECT_THAT(device.KeptCopies(), ElementsAre(R"({"gameData": {"coins": 9)"));
    using std::filesystem::perms;
    EXPECT_EQ(status(device.engine->GetFolders().data / "record-copy.json").permissions(),
              perms::owner_read | perms::owner_write);
}

// A start that is killed before it has used its copy keeps it again at the next, and every copy holds the
// account's secrets, so a game kept already is not kept twice; whatever tells two games or two accounts
// apart is kept again.
TEST(Records, ACopyIsKeptOnlyWhenNoCopyOfTheAccountHoldsItsGame) {
    Device device;
    device->ChangeGameFile([](FileData& file) {
        file.gameToken = "token";
        file.gameID = "platform id";
    });
    device->SaveGameData(R"({"coins": 1, "played": 2})");
    const auto copies = [&device] {
        int count = 0;
        for (const auto& entry : std::filesystem::directory_iterator(device.engine->GetFolders().data))
            count += entry.path().extension() == ".json" &&
                     entry.path().stem().string().find("-copy") != std::string::npos;
        return count;
    };
    ASSERT_TRUE(device->KeepCopyOfRecord());
    device->SaveGameData(R"({"coins": 1, "played": 2})");
    // True means that some copy holds the game, not that a file was written: the count stays 1.
    ASSERT_TRUE(device->KeepCopyOfRecord());
    EXPECT_EQ(copies(), 1);

    // Each case starts from the same record, captured once here, but the copies on disk pile up
    // from case to case. The order therefore matters: the last case adds no file because the same
    // other game was kept earlier.
    const auto changed = [kept = device->GameFile()](const std::function<void(FileData&)>& change) {
        FileData copy = kept;
        change(copy);
        return copy;
    };
    // Games are compared by value, so swapped members and 1.0 for 1 make no difference, while the
    // token, the id and the version each do.
    const struct {
        const char* name;
        FileData copy;
        bool keptAgain;
    } cases[] = {
        {"the same game saved more often, with other timers and tables", changed([](FileData& file) {
             file.countSave();
             file.timeCounters["chest"] = "-8584016069454775808";
             file.appendData["extra"] = "{}";
             file.gameRate = true;
         }),
         false},
        {"the same game in other words",
         changed([](FileData& file) { file.gameData = R"({"played":2,"coins":1.0})"; }), false},
        {"another game", changed([](FileData& file) { file.gameData = R"({"coins": 1, "played": 3})"; }),
         true},
        {"the game in another version of its form", changed([](FileData& file) { file.gameDataVersion = 1; }),
         true},
        {"the game of another account", changed([](FileData& file) { file.gameToken = "another token"; }),
         true},
        {"the game bound to another platform id", changed([](FileData& file) { file.gameID = "another"; }),
         true},
        {"another game kept again",
         changed([](FileData& file) { file.gameData = R"({"coins": 1, "played": 3})"; }), false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        const int before = copies();
        EXPECT_TRUE(device->KeepServerCopy(each.copy));
        EXPECT_EQ(copies(), before + (each.keptAgain ? 1 : 0));
    }
}

TEST(Records, TheOldFileIsConvertedOnceAndOnlyWhenItReadsWhole) {
    Device device;
    const auto file = device.engine->GetFolders().data / "Brisvane";
    const std::string whole = OldRecordFile(R"({"coins":7})");
    // One file is cut off at 150 bytes, the other is complete but holds a game that is not JSON.
    // Either way the file stays in place and the game stays empty.
    for (const std::string& bad : {whole.substr(0, 150), OldRecordFile("{broken")}) {
        ASSERT_TRUE(engine::WriteFile(file, bad));
        device.Restart();
        EXPECT_EQ(device->GetGameData(), "{}");
        EXPECT_TRUE(exists(file));
    }

    ASSERT_TRUE(engine::WriteFile(file, whole));
    device.Restart();
    EXPECT_FALSE(exists(file));
    EXPECT_EQ(device->GameFile().gameToken, "old-token");
    EXPECT_EQ(device->GetGameData(), R"({"coins":7})");
    EXPECT_EQ(device->GetGameDataVersion(), 3);
    EXPECT_EQ(device->GetTimerInterval("signin_next"), 60);
    EXPECT_TRUE(device->IsRatingApp());

    // Once a record exists, an old file is neither read into it nor removed.
    ASSERT_TRUE(engine::WriteFile(file, OldRecordFile("{}")));
    device.Restart();
    EXPECT_TRUE(exists(file));
    EXPECT_EQ(device->GetGameData(), R"({"coins":7})");
}

TEST(Records, TheServersOwnFormKeepsTheExtraTablesAndDropsTheTimers) {
    Device device;
    FileData file{.gameRate = true, .timeCounters = {{"old", "1"}}, .appendData = {{"extra", "{}"}}};
    // The version arrives as the string "2" and becomes a number. The rating flag and the timers
    // set above are reset, while the extra table stays and is written as a nested object.
    file.toObjectFromNet(
        Table(R"({"game_token": "t", "game_id": "i", "game_version": "2", "game_data": [1]})",
              device.Gamble().Client()));
    EXPECT_EQ(file.toJson(), json::parse(R"({"fileDataVersion": 1, "gameToken": "t", "gameID": "i",
        "gameData": [1], "gameDataVersion": 2, "gameRate": false, "timeCounters": {}, "appendData": {"extra": {}}})"));
}

TEST(Records, Md5SumIsOfUtf16) {
    // The text is hashed as the units 0061 and 5C0F; its UTF-8 bytes 61 E5 B0 8F would give
    // another sum.
    EXPECT_EQ(GetMd5Sum("a小"), "2416dee2b41a9122852fa83569174d00");
}

}  // namespace
}  // namespace vintrel::testing
