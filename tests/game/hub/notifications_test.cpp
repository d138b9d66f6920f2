/*
 * Checks which reminders are planned for a given time, chest wait and sign-in state.
 */
#include "game/hub/notifications.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using testing::ElementsAre;

TEST(Reminders, CoverOnlyWhatIsStillToCome) {
    const record::Timestamp six = record::GetTimestamp({2027, 1, 15, 18});
    const Reminder tomorrow{"4001", "SignIn", 90000, 86400};

    // At 18:00 the sign-in reminder is 3,600 seconds off, at 19:00, and tomorrow's is 90,000. At
    // 20:00 only tomorrow's is left, 82,800 seconds off. The chest's 125.7 is cut to 125, and 0
    // plans none.
    EXPECT_THAT(PlanReminders(six, 125.7F, false),
                ElementsAre(Reminder{"3000", "Chest", 125}, Reminder{"4000", "SignIn", 3600}, tomorrow));
    EXPECT_THAT(PlanReminders(six, 0, true), ElementsAre(tomorrow));
    EXPECT_THAT(PlanReminders(six + 7200, 0, false), ElementsAre(Reminder{"4001", "SignIn", 82800, 86400}));
}

}  // namespace
}  // namespace game
