/*
 * Feeds hand-built streams to ReadBinaryObject and checks what it returns or how it refuses. One
 * test reads a valid stream with each kind of member, one matches faults to error messages, and
 * one cuts and damages a whole record file byte by byte.
 */
#include "vintrel/storage/binary_object.h"

#include <gmock/gmock.h>

#include "binary_stream.h"

namespace vintrel::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

/// A root whose one member is any object.
BinaryStream RootWithMember() {
    // Leaves the stream just where the member's value belongs, so that each case appends that
    // value itself.
    return BinaryStream().Class(1, {"member"}, {2});
}

TEST(BinaryObject, FollowsReferencesAndPassesOverNestedObjects) {
    const std::string longText(300, 'x');
    BinaryStream stream;
    // Five kinds come first, one for each member; the two 8s are the details that "numbers" and
    // "count" need.
    stream.Class(1, {"later", "list", "numbers", "child", "count"}, {1, 5, 7, 2, 0, 8, 8});
    // Points ahead to a string that comes only after the root is complete, so it cannot be
    // resolved on the spot.
    stream.Reference(9);
    // The array has 301 slots: one record covers 300 nulls and the reference fills the last.
    stream.Bytes({16}).Int(2).Int(301).Bytes({14}).Int(300).Reference(9);
    stream.Bytes({15}).Int(3).Int(2).Bytes({8}).Int(5).Int(6);
    stream.Class(4, {"flag"}, {0, 1}).Bytes({1});
    stream.Int(-7);
    stream.String(9, longText);
    // Only texts and numbers keep their values; arrays and nested objects stay as names with an
    // empty value.
    const BinaryObject expected{
        {"later", longText}, {"list", {}}, {"numbers", {}}, {"child", {}}, {"count", std::int64_t{-7}}};
    EXPECT_EQ(ReadBinaryObject(stream.End()), expected);
}

TEST(BinaryObject, SaysWhatIsWrongWithAHostileStream) {
    BinaryStream nested = RootWithMember();
    // Each array has one slot, which holds the next array, so the nesting grows by one level per
    // turn.
    for (int id = 2; id < 5000; ++id) nested.Bytes({1}).Int(id).Int(1);
    BinaryStream crowded = RootWithMember().Bytes({16}).Int(2).Int(200'000);
    // The slots are really all there, so the count is not refused for lack of bytes.
    for (int i = 0; i < 200'000; ++i) crowded.Bytes({10});

    // The length bytes ff ff ff ff 07 hold seven bits each, lowest first, and so claim 0x7fffffff
    // bytes of text where almost none follow.
    const std::pair<std::string, const char*> cases[] = {
        {"{}", "no header"},
        {RootWithMember().Reference(1).End(), "cyclic"},
        {RootWithMember().Bytes({16}).Int(2).Int(1).Reference(1).End(), "cyclic"},
        {RootWithMember().Reference(5).End(), "does not hold"},
        {RootWithMember().String(1, "again").End(), "twice"},
        {RootWithMember().Bytes({6}).Int(2).Bytes({0xff, 0xff, 0xff, 0xff, 0x07}).End(), "truncated"},
        {RootWithMember().Bytes({16}).Int(2).Int(0x7fffffff).End(), "out of range"},
        {RootWithMember().Bytes({21}).Int(2).End(), "unsupported"},
        {BinaryStream().String(1, "text").End(), "no class"},
        {nested.End(), "too deeply"},
        {crowded.End(), "too many"},
        {std::string(kMaxBinaryObjectBytes + 1, '\0'), "too large"},
    };
    for (const auto& test : cases) {
        EXPECT_THAT([&] { ReadBinaryObject(test.first); },
                    ThrowsMessage<BinaryObjectError>(HasSubstr(test.second)));
    }
}

TEST(BinaryObject, RefusesEveryTruncationAndSurvivesEveryDamagedByte) {
    const std::string whole = OldRecordFile("{}");
    for (std::size_t at = 0; at < whole.size(); ++at) {
        // Runs from the empty stream to one that lacks only its end byte.
        EXPECT_THROW(ReadBinaryObject(whole.substr(0, at)), BinaryObjectError) << at;
        for (const char damage : {'\x00', '\x01', '\x07', '\x09', '\x7f', '\xff'}) {
            std::string damaged = whole;
            damaged[at] = damage;
            try {
                // A changed byte inside a text can leave the stream readable, so success is
                // allowed, but with no more than the record's six members.
                EXPECT_LE(ReadBinaryObject(damaged).size(), 6U);
            } catch (const BinaryObjectError&) {
                continue;
            }
        }
    }
}

}  // namespace
}  // namespace vintrel::testing
