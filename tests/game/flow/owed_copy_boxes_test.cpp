#include "game/flow/owed_copy_boxes.h"

#include <ostream>

#include <gmock/gmock.h>

#include "engine/storage/settings.h"
#include "engine/storage/temporary_folder.h"

// Each copy kept aside owes a box of its own, which only its own answer clears.
namespace game {

void PrintTo(const OwedCopyBox& owed, std::ostream* out) {
    *out << owed.box << " of '" << owed.copy << "'";
}

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const OwedBoxKeys kKeys{.list = "List", .single = "Single"};

struct OwedStore {
    engine::TemporaryFolder folder;
    engine::Settings settings{folder.Path() / "settings.db"};
};

TEST(OwedCopyBoxes, EachIsOwedUntilItsOwnAnswer) {
    OwedStore store;
    engine::Settings& settings = store.settings;
    // As the single-setting form left it, before any list.
    ASSERT_TRUE(settings.SetString(kKeys.single, "apart"));
    OweCopyBox(settings, kKeys, {.box = "older", .copy = "record-copy-2.json"});
    OweCopyBox(settings, kKeys, {.box = "apart", .copy = "record-copy-3.json"});
    // Found kept already, the copy owes the box owed already and no other.
    OweCopyBox(settings, kKeys, {.box = "apart", .copy = "record-copy-2.json"});
    EXPECT_THAT(OwedCopyBoxes(settings, kKeys),
                ElementsAre(OwedCopyBox{"apart", ""}, OwedCopyBox{"older", "record-copy-2.json"},
                            OwedCopyBox{"apart", "record-copy-3.json"}));

    CopyBoxAnswered(settings, kKeys, {.box = "older", .copy = "record-copy-2.json"});
    EXPECT_THAT(OwedCopyBoxes(settings, kKeys),
                ElementsAre(OwedCopyBox{"apart", ""}, OwedCopyBox{"apart", "record-copy-3.json"}));
    CopyBoxAnswered(settings, kKeys, {.box = "apart", .copy = ""});
    EXPECT_FALSE(settings.HasKey(kKeys.single));
    EXPECT_THAT(OwedCopyBoxes(settings, kKeys), ElementsAre(OwedCopyBox{"apart", "record-copy-3.json"}));
    CopyBoxAnswered(settings, kKeys, {.box = "apart", .copy = "record-copy-3.json"});
    EXPECT_THAT(OwedCopyBoxes(settings, kKeys), IsEmpty());
    EXPECT_FALSE(settings.HasKey(kKeys.list));
}

// A box that names no copy could never be answered, and so would show at every start.
TEST(OwedCopyBoxes, AListThatCannotBeReadOwesNoneAndGivesWayToANewOne) {
    for (const char* stored :
         {"not a list", R"({"box": "older"})",
          R"([1, {"box": "older"}, {"box": 2, "copy": "record-copy.json"}, {"box": "older", "copy": ""}])"}) {
        SCOPED_TRACE(stored);
        OwedStore store;
        ASSERT_TRUE(store.settings.SetString(kKeys.list, stored));
        EXPECT_THAT(OwedCopyBoxes(store.settings, kKeys), IsEmpty());
        OweCopyBox(store.settings, kKeys, {.box = "apart", .copy = "record-copy.json"});
        EXPECT_THAT(OwedCopyBoxes(store.settings, kKeys),
                    ElementsAre(OwedCopyBox{"apart", "record-copy.json"}));
    }
}

}  // namespace
}  // namespace game
