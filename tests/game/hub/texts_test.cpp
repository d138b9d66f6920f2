/*
 * Checks how Texts looks words up and then the tables themselves, which are read from the game's
 * resources, so an edit to the data alone can fail here. The table tests compare the two languages
 * field by field, and the numbers with the constants and counters of the record.
 */
#include "game/hub/texts.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/core/data.h"
#include "engine/storage/resources.h"
#include "record/counters.h"
#include "record/rooms.h"
#include "support/test_engine.h"

namespace game {
namespace {

class TextsTest : public testing::Test {
protected:
    TextsTest() { texts.Load(engine::Data(table, "texts")); }

    /// Expects the goals of every card of a section to rise.
    void ExpectRisingGoals(const std::string& section, int levels) const {
        for (int card = 1; card <= texts.TextStringParentCount(section); ++card) {
            const auto goal = [&](int level) {
                // Cards and levels count from 1: card 3 of "Quest" at level 2 is read from
                // "Quest_3" and "Level_2".
                return texts.Integer(section, fmt::format("{}_{}", section, card),
                                     fmt::format("Level_{}", level));
            };
            for (int level = 2; level <= levels; ++level)
                EXPECT_GT(goal(level), goal(level - 1)) << section << card;
        }
    }

    // The order of these members matters: the table is read through the engine, and texts takes
    // the language and the engine's log. Changing language later changes what texts returns,
    // without loading again.
    engine::testing::TestEngine engine;
    const nlohmann::json table = engine->GetResources().ReadJson("Data/InGameText.json");
    std::string language = kEnglish;
    Texts texts{language, engine->GetLog()};
};

TEST_F(TextsTest, FollowTheLanguageAndReportWhatIsMissing) {
    EXPECT_EQ(texts.Content("Achievement", "Achievement_13"), "Go out with\nfour of a kind");
    language = kChinese;
    EXPECT_EQ(texts.Button("Submit"), "確定");
    EXPECT_EQ(texts.Button("Double"), "Double");
    EXPECT_EQ(texts.TextString("Title", "Title_1", kChinese), std::nullopt);
    EXPECT_EQ(texts.TextStringCount("No section", "Title_1"), 0);

    EXPECT_EQ(texts.Other("Unwritten"), "Unwritten");
    // A text that is missing comes back as its own key and is reported with its full path. This is
    // the only error, so the lookups above that return nothing or 0 are silent.
    EXPECT_THAT(engine.TakeErrors(), testing::ElementsAre(testing::HasSubstr("Others/Unwritten/ZH_TW")));
}

TEST_F(TextsTest, AreAllThereInBothLanguagesWithTheSamePlaceholders) {
    for (const auto& [section, entries] : table.items()) {
        for (const auto& [key, fields] : entries.items()) {
            for (const auto& [field, value] : fields.items()) {
                const bool english = field.ends_with(kEnglish);
                // A field that names no language, such as a price, comes out unchanged, is its own
                // twin and passes.
                const std::string twin =
                    english ? Fill(field, kEnglish, kChinese) : Fill(field, kChinese, kEnglish);
                // This must stop the test before the twin is read below: the table is const, and
                // indexing a const json object with a missing key is undefined.
                ASSERT_TRUE(fields.contains(twin)) << section << '/' << key << " lacks " << twin;
                if (section != "Message") continue;

                const auto uses = [](const std::string& text, char mark) {
                    return text.find(mark) != std::string::npos;
                };
                // Only whether a mark occurs is compared, not how often or where, so word order
                // may differ between the languages.
                for (const char mark : {'%', '$', '#'})
                    EXPECT_EQ(uses(value, mark), uses(fields[twin], mark)) << key;
            }
        }
    }
}

// The box puts an amount in place of every "%", so one that is meant literally would read "500".
TEST_F(TextsTest, NoMessageMeansAPercentSignLiterally) {
    for (const auto& [key, fields] : table["Message"].items()) {
        for (const std::string text : fields) {
            // The braces make a string of two characters, such as "5%"; parentheses would take the
            // digit as a count.
            for (char digit = '0'; digit <= '9'; ++digit)
                EXPECT_THAT(text, testing::Not(testing::HasSubstr(std::string{digit, '%'}))) << key;
        }
    }
}

TEST_F(TextsTest, TheHostsAreThereInBothLanguagesToo) {
    const nlohmann::json words = engine->GetResources().ReadJson("Data/HostText.json");
    for (const auto& [key, fields] : words.items()) {
        // A missing language falls back to an empty string, so it fails in the same way as an
        // empty text.
        const std::string english = fields.value(kEnglish, ""), chinese = fields.value(kChinese, "");
        EXPECT_FALSE(english.empty() || chinese.empty()) << key;
        // Equal numbers of opening braces keep one language from having a placeholder that the
        // other lacks.
        EXPECT_EQ(std::ranges::count(english, '{'), std::ranges::count(chinese, '{')) << key;
    }
}

TEST_F(TextsTest, OnlyTheFirstTitleIsFreeAndNoneHasTwoPrices) {
    for (int title = 1; title <= record::kTitles; ++title) {
        const auto costs = [&](const char* currency) {
            return texts.Integer("Title", fmt::format("Title_{}", title), currency) > 0;
        };
        // The two bools add up as numbers, so a title with both prices gives 2 and one with
        // neither gives 0. Only title 1 may give 0.
        EXPECT_EQ(costs("Coin") + costs("Diamond"), title == 1 ? 0 : 1) << title;
    }
}

TEST_F(TextsTest, TablesMatchTheRecordAndRise) {
    const auto experience = [&](int level) {
        return texts.Integer("TitleLevel", fmt::format("TitleLevel_{}", level), "EXP");
    };
    for (int level = 2; level <= record::kTopTitleLevel; ++level)
        EXPECT_GT(experience(level), experience(level - 1));

    // A room or counter added to the record without its entry in the table fails here. The
    // achievements have one card beyond the lifetime counters.
    EXPECT_EQ(texts.TextStringParentCount("Level"), record::kRooms);
    EXPECT_EQ(texts.TextStringParentCount("Quest"), std::ssize(record::DailyCounters()));
    EXPECT_EQ(texts.TextStringParentCount("Achievement"), std::ssize(record::LifetimeCounters()) + 1);
    ExpectRisingGoals("Quest", record::kQuestLevels);
    ExpectRisingGoals("Achievement", record::kAchievementLevels);
}

}  // namespace
}  // namespace game
