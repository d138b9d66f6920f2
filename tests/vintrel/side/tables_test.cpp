/*
 * Loads the same tables as XML text and as serialized bytes and checks that both give identical
 * rows in document order. Input that breaks a rule has to throw a TableError with its reason and
 * leave nothing registered. The last test goes through the loader component, which fills the
 * database when its scene is instantiated and takes its tables away when it is destroyed.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "binary_stream.h"
#include "engine/scene/component_types.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "support/test_engine.h"
#include "vintrel/tables/vintrel_xml_loader.h"

namespace vintrel::testing {
namespace {

using engine::testing::TestEngine;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

// Holds what a reader must pass over or resolve: a comment, stray text, an escaped ampersand and
// an explicit closing tag. The last row has no index.
constexpr char kXml[] =
    R"(<?xml version="1.0"?><t><!-- note --><r index="B" v="x &amp; y"/>text<r index="A" v="z"></r><r v="w"/></t>)";

TEST(Tables, EveryFormGivesTheSameRowsInOrder) {
    TestEngine engine;
    XmlDataBase& db = XmlDataBase::DB(*engine);
    const std::string list = R"([{"index":"B","v":"x & y"},{"index":"A","v":"z"},{"v":"w"}])";
    // The member names run z, m, a, so a parser that sorted them would put the rows in the wrong
    // order.
    const std::string members = R"({"z":{"index":"B","v":"x & y"},"m":{"index":"A","v":"z"},"a":{"v":"w"}})";
    db.LoadDataWithXML("xml", kXml, "index");
    // A key that is already loaded is left alone. If this malformed text were read, it would
    // throw.
    db.LoadDataWithXML("xml", "<ignored", "index");
    db.LoadDataWithSerialize("list", SerializeTable(list + std::string(200, ' ')), "index");
    db.LoadDataWithSerialize("members", BinaryStream().Class(1, {"jsonString"}, {1}).String(2, members).End(),
                             "index");
    for (const char* key : {"xml", "list", "members"}) {
        EXPECT_EQ(db.GetTable(key).dump(), list) << key;
        EXPECT_EQ(db.GetValue(key, "A", "v"), "z");
        EXPECT_THROW(db.GetValue(key, "A", "other"), TableError);
        // The row without an index is kept in the table but cannot be reached under an empty key.
        EXPECT_THROW(db.GetRow(key, ""), TableError);
    }
    // An unknown table gives a null row here, while GetTable throws for it.
    EXPECT_EQ(db.GetRow("unknown", "A"), nullptr);
    EXPECT_THROW(db.GetTable("unknown"), TableError);
    // Without an index key, a table may be empty. The same text with a key is refused as "no rows"
    // in the next test.
    db.LoadDataWithXML("empty", "<t/>", "");
    EXPECT_TRUE(db.GetTable("empty").empty());
}

TEST(Tables, ABadTableSaysWhyAndIsNotRegistered) {
    TestEngine engine;
    XmlDataBase& db = XmlDataBase::DB(*engine);
    // The last case is one byte over the limit and consists of spaces, so the size must be judged
    // before the content.
    const std::pair<std::string, const char*> xmlCases[] = {
        {R"(<t><r index="A"/><r index="A"/></t>)", "two rows"},
        {R"(<t a="1"><r/></t>)", "root with attributes"},
        {"<t><r><inner/></r></t>", "elements inside"},
        {"<t/>", "no rows"},
        {"<t/><t/>", "several roots"},
        {"<t><r", "not XML"},
        {std::string(kMaxTableBytes + 1, ' '), "too large"},
    };
    // Using one key throughout is part of the check: had a failed load registered "t", the next
    // would be ignored and not throw.
    for (const auto& test : xmlCases) {
        EXPECT_THAT([&] { db.LoadDataWithXML("t", test.first, "index"); },
                    ThrowsMessage<TableError>(HasSubstr(test.second)));
    }
    // The second case is an object whose member refers to itself. The one with 100,000 open
    // brackets must end in a TableError too, however deep the nesting.
    const std::pair<std::string, const char*> serializedCases[] = {
        {SerializeTable("[{}]").substr(0, 40), "truncated"},
        {BinaryStream().Class(1, {"jsonString"}, {2}).Reference(1).End(), "cyclic"},
        {OldRecordFile("{}"), "no JSON text"},
        {SerializeTable("[1]"), "not a list of rows"},
        {SerializeTable(std::string(100'000, '[')), "not a list of rows"},
        {SerializeTable(R"([{"index":1}])"), "no text"},
    };
    for (const auto& test : serializedCases) {
        EXPECT_THAT([&] { db.LoadDataWithSerialize("t", test.first, "index"); },
                    ThrowsMessage<TableError>(HasSubstr(test.second)));
    }
    EXPECT_FALSE(db.ContainsData("t"));
}

TEST(Tables, ALoaderPrefersTheSerializedFormAndTakesItsTablesAlong) {
    TestEngine engine(
        TestEngine::Files{{"t.xml", kXml},
                          {"t.bytes", SerializeTable(R"([{"index":"A","v":"serialized"}])")},
                          {"scenes/loader.json", R"({"name": "Loader", "components": {"Loader": {"xmlDatas": [
                            {"tableKey": "both", "indexKey": "index", "xmlData": "t.xml", "serializeData": "t.bytes"},
                            {"tableKey": "kept", "xmlData": "t.xml", "keepOnSceneChange": true},
                            {"tableKey": "none"}]}}})"}});
    // The scene file names this component, so its type is registered before the scene is
    // instantiated.
    engine->GetComponentTypes().Register<VintrelXMLLoader>("Loader");
    engine::Object& loader = engine->GetScenes().Instantiate("loader");
    XmlDataBase& db = XmlDataBase::DB(*engine);
    EXPECT_EQ(db.GetValue("both", "A", "v"), "serialized");
    EXPECT_FALSE(db.ContainsData("none"));
    // Destroying the loader removes "both", while keepOnSceneChange lets "kept" outlive it. "none"
    // named no data and was skipped without an error.
    engine->GetWorld().DestroyImmediate(loader);
    EXPECT_FALSE(db.ContainsData("both"));
    EXPECT_TRUE(db.ContainsData("kept"));
}

}  // namespace
}  // namespace vintrel::testing
