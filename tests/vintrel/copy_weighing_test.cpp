/*
 * Checks, case by case, which of two copies of a record counts as newer. Each measure holds the
 * number of games and then the number of saves, and either may be missing.
 */
#include "vintrel/storage/copy_weighing.h"

#include <gmock/gmock.h>

namespace vintrel {
namespace {

TEST(CopyWeighing, TellsTheNewerCopy) {
    // Saves decide before games: {22, 7} beats {30, 6}. Games decide when saves are equal or one
    // side has no count, so {30, {}} beats {22, 9}. A copy without games loses however many saves
    // it has, and two such copies tie.
    const struct {
        const char* name;
        CopyMeasure server;
        CopyMeasure device;
        NewerCopy newer;
    } cases[] = {
        {"more saves on the server", {22, 7}, {30, 6}, NewerCopy::Server},
        {"more saves on the device", {30, 6}, {22, 7}, NewerCopy::Device},
        {"as many saves, more games on the server", {30, 6}, {22, 6}, NewerCopy::Server},
        {"as many saves, more games on the device", {22, 6}, {30, 6}, NewerCopy::Device},
        {"as many saves and games", {22, 6}, {22, 6}, NewerCopy::Neither},
        {"no counts, more games on the server", {30, {}}, {22, {}}, NewerCopy::Server},
        {"no counts, more games on the device", {22, {}}, {30, {}}, NewerCopy::Device},
        {"a device copy from before the count", {22, 9}, {30, {}}, NewerCopy::Device},
        {"a server copy from before the count", {30, {}}, {22, 9}, NewerCopy::Server},
        {"no game on the device", {1, 1}, {{}, 40}, NewerCopy::Server},
        {"no game on the server", {{}, 40}, {1, 1}, NewerCopy::Device},
        {"no game on either", {{}, 3}, {{}, 4}, NewerCopy::Neither},
    };
    for (const auto& weighed : cases)
        EXPECT_EQ(WhichCopyIsNewer(weighed.server, weighed.device), weighed.newer) << weighed.name;
}

}  // namespace
}  // namespace vintrel
