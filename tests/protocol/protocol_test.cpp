/*
 * Pins the formats shared with the other side of the protocol: signed forms, form encoding,
 * SHA-256 and JSON text. Known values catch a change that a round trip through our own code would
 * miss, and malformed input must be refused rather than repaired.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "protocol/digest.h"
#include "protocol/form.h"
#include "protocol/json_text.h"

namespace protocol {
namespace {

constexpr char kKey[] = "0123456789abcdef0123456789abcdef";

Form Registration() {
    return {{"version", "7"}, {"action", "user_register"}, {"device_id", "dev1"}, {"token", ""},
            {"lang", "en"},   {"system", "android"},       {"type", "google"}};
}

TEST(Signature, MatchesTheKnownValue) {
    EXPECT_EQ(Signed(Registration(), kKey).at("hash"), "76f3114f5a6b338e4048f635560a5f0c");
}

TEST(Signature, HoldsOnlyForTheSameFieldsAndKey) {
    Form form = Signed(Registration(), kKey);
    EXPECT_TRUE(HasValidSignature(form, kKey));
    EXPECT_FALSE(HasValidSignature(form, "another key"));
    // A form without a hash is refused like one with a wrong hash.
    EXPECT_FALSE(HasValidSignature(Registration(), kKey));
    form["token"] = "stolen";
    EXPECT_FALSE(HasValidSignature(form, kKey));
}

TEST(Form, CarriesEveryByte) {
    std::string bytes;
    for (int byte = 0; byte < 256; ++byte) bytes += static_cast<char>(byte);
    const Form form{{"a&b=c", bytes}, {"empty", ""}};
    EXPECT_EQ(DecodeForm(EncodeForm(form)), form);
    // A plus sign means a space, hex digits may be lower case, and a name without "=" has an empty
    // value.
    EXPECT_EQ(DecodeForm("a=x+y%2b&b"), (Form{{"a", "x y+"}, {"b", ""}}));
}

TEST(Form, RefusesWhatIsMalformed) {
    // Covers cut-off escapes, a non-hex digit, a sign that a lenient number parser would accept, a
    // bad escape in a name, and a repeated name.
    for (const char* body : {"a=%", "a=%4", "a=%4g", "a=%-1", "%zz=1", "a=1&a=2"})
        EXPECT_FALSE(DecodeForm(body)) << body;

    // The loop ends with kMaxFormFields + 1 fields, one too many.
    Form crowded;
    while (crowded.size() <= kMaxFormFields) crowded[std::to_string(crowded.size())];
    EXPECT_FALSE(DecodeForm(EncodeForm(crowded)));
}

TEST(Digest, Sha256MatchesTheKnownValue) {
    EXPECT_EQ(Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST(JsonText, BoundsNestingButNotBracketsInsideStrings) {
    const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_TRUE(ParseJson(nested(kMaxJsonDepth)).is_array());
    EXPECT_TRUE(ParseJson(nested(kMaxJsonDepth + 1)).is_discarded());
    // The escaped quote does not end the string, so its brackets do not count and the depth is 1.
    EXPECT_TRUE(ParseJson(R"(["\"[[[["])", 1).is_array());
    // Here the backslash is itself escaped, so the string does end and the brackets after it reach
    // depth 3, over the limit of 2.
    EXPECT_TRUE(ParseJson(R"(["\\", [[]]])", 2).is_discarded());
    EXPECT_TRUE(ParseJson("{").is_discarded());
}

TEST(JsonText, WritesDamagedTextWithoutThrowing) {
    // The byte 0xFF never occurs in UTF-8, and the JSON library throws on it by default.
    EXPECT_EQ(WriteJson("a\xff"), "\"a\uFFFD\"");
}

}  // namespace
}  // namespace protocol
