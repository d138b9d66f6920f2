/*
 * Runs the packer as a separate process on a small content tree in a temporary directory and
 * judges it by its exit status, its error output and the files it leaves. A test writes sources,
 * calls Pack, then reads sprites.json and the page images as a consumer of the output would.
 * Output and state stay in place between calls within one test, which is what lets a second run be
 * compared with the first.
 */
#include <cstdlib>

#include <SDL_image.h>
#include <fmt/core.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "pack/files.h"

namespace pack {
namespace {

using nlohmann::json;
using Rgba = std::array<int, 4>;
namespace fs = std::filesystem;

constexpr const char* kBlank = R"(<svg width="8" height="8"/>)";

class Program : public testing::Test {
protected:
    Program() {
        // mkdtemp replaces the six X characters in place, so it needs a writable string of our own
        // and not a literal.
        std::string pattern = fs::temp_directory_path() / "pomquill-pack-XXXXXX";
        root_ = mkdtemp(pattern.data());
    }
    ~Program() override { fs::remove_all(root_); }

    Path Source(const Path& file) const { return root_ / "content" / file; }
    Path Output(const Path& file) const { return root_ / "out" / file; }
    // Nothing in the fixture makes the content directories, so WriteIfChanged has to create the
    // missing parents.
    void Write(const Path& file, std::string_view text) const { WriteIfChanged(Source(file), text); }
    std::string Errors() const { return ReadFile(root_ / "errors"); }

    // The shell moves to the root first, so content, out, state and errors are relative to it, and
    // PACK_PROGRAM has to be an absolute path. Each run truncates errors, so Errors() tells of the
    // latest run only.
    bool Pack() const {
        const auto command =
            fmt::format("cd '{}' && '{}' content out state 2>errors", root_.string(), PACK_PROGRAM);
        return std::system(command.c_str()) == 0;
    }

    /// The colour at (x, y) from the corner of a sprite of the set "Menu", found as the game finds it.
    Rgba ColourOf(const std::string& sprite, int x, int y) const {
        // The five numbers are the page, counted from 1, then x, y, width and height of the sprite
        // without its padding.
        const std::array<int, 5> cell =
            ReadOptionalJson(Output("sprites.json"))["Menu"]["sprites"][sprite]["UHD"];
        SDL_Surface* page = IMG_Load(Output(fmt::format("Menu_{}_UHD.png", cell[0])).c_str());
        if (!page) return {};
        // Rows are pitch bytes apart, which may exceed four times the width. The four bytes per
        // pixel hold only for pages that load as 32-bit RGBA. Negative x or y reaches into the
        // padding.
        const Uint8* pixel =
            static_cast<Uint8*>(page->pixels) + (cell[2] + y) * page->pitch + (cell[1] + x) * 4;
        const Rgba colour{pixel[0], pixel[1], pixel[2], pixel[3]};
        SDL_FreeSurface(page);
        return colour;
    }

    Path root_;
};

// The box draws a shape from the set's _defs.svg, which itself uses one from the shared defs.svg,
// so references must resolve through both.
TEST_F(Program, PacksStraightAlphaWithBledAndPaddedEdges) {
    Write("art/defs.svg", R"(<svg><defs><rect id="half" width="96" height="96"/></defs></svg>)");
    Write("art/Menu/_defs.svg", R"(<svg><use id="veil" href="#half" fill="red" opacity=".2"/></svg>)");
    Write("art/Menu/box.svg",
          R"(<svg width="192" height="96" data-pivot="0 1" data-slice="1 2 3 4"><use href="#veil"/></svg>)");
    ASSERT_TRUE(Pack()) << Errors();

    // The sprite starts at (2, 2), leaving a margin at the page corner. The HD cell is 114 by 57,
    // about 0.59 of the UHD one, while size stays in source units.
    EXPECT_EQ(ReadOptionalJson(Output("sprites.json")), json::parse(R"({"Menu": {"pages": {"HD": 1, "UHD": 1},
        "sprites": {"box": {"size": [192, 96], "pivot": [0, 1], "slice": [1, 2, 3, 4],
                            "HD": [1, 2, 2, 114, 57], "UHD": [1, 2, 2, 192, 96]}}}})"));
    // Opacity .2 gives alpha 0.2 * 255 = 51. Red stays 255, where premultiplied colour would have
    // brought it down to 51 too.
    EXPECT_EQ(ColourOf("box", 50, 50), (Rgba{255, 0, 0, 51}));
    // The shape ends at x = 96, so this pixel is fully transparent yet still red. Without the
    // bleed, filtering would mix a dark fringe into the edge.
    EXPECT_EQ(ColourOf("box", 96, 50), (Rgba{255, 0, 0, 0}));
    // The padding repeats the corner pixel, alpha included, so sampling just outside the sprite
    // finds its own colour.
    EXPECT_EQ(ColourOf("box", -1, -1), (Rgba{255, 0, 0, 51}));
}

TEST_F(Program, ExpandsVariantsAndCaptions) {
    // A default follows the bar in a placeholder: fill falls back to blue and text to nothing, so
    // the variant "plain" may give no values.
    Write("art/templates/_tile.svg", R"(<svg width="8" height="8"><title>{{text|}}</title>
        <rect x="1" width="6" height="8" fill="{{fill|blue}}"/></svg>)");
    Write("art/Menu/variants.json", R"({"_tile": {"plain": {}, "lime": {"fill": "lime"}}})");
    // Each word makes one sprite per language, named by key and language, such as go_EN_US. A
    // field may be one value for all languages or an object with one for each. The caption "<Go &
    // win" would break the SVG if it were inserted unescaped.
    Write("art/words.json",
          R"({"go_": {"set": "Menu", "template": "_tile", "row": "bar", "EN_US": "<Go & win", "ZH_TW": "開始",
        "fill": {"EN_US": "red", "ZH_TW": "white"}},
        "stop_": {"set": "Menu", "template": "_tile", "row": "bar", "EN_US": "Stop", "ZH_TW": "停"}})");
    ASSERT_TRUE(Pack()) << Errors();

    EXPECT_EQ(ColourOf("plain", 4, 4), (Rgba{0, 0, 255, 255}));
    EXPECT_EQ(ColourOf("lime", 4, 4), (Rgba{0, 255, 0, 255}));
    EXPECT_EQ(ColourOf("go_EN_US", 4, 4), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(ColourOf("go_ZH_TW", 4, 4), (Rgba{255, 255, 255, 255}));
}

TEST_F(Program, RedrawsOnlyWhatChangedAndRemovesWhatIsGone) {
    // Every file gets the same SVG text, even the JSON and the sound, so those two must be carried
    // over without being parsed.
    for (const char* file : {"art/Menu/a.svg", "art/pictures/hall.svg", "art/AvatarFrames/f.svg",
                             "text/Data/t.json", "audio/tap.ogg", "audio/make.py"})
        Write(file, kBlank);
    ASSERT_TRUE(Pack()) << Errors();
    for (const char* file : {"hall_HD.png", "AvatarFrames/f.png", "Data/t.json", "audio/tap.ogg"})
        EXPECT_TRUE(exists(Output(file))) << file;
    EXPECT_FALSE(exists(Output("audio/make.py")));
    // This text is a marker: drawing the picture again would replace it with a real PNG.
    WriteIfChanged(Output("hall_HD.png"), "not redrawn");

    Write("art/Menu/a.svg", R"(<svg width="8" height="8"><rect width="8" height="8"/></svg>)");
    // Two sources and one output go. The outputs of the lost sources must vanish, while the lost
    // hall_UHD.png must come back without hall_HD.png being touched.
    for (const Path& file :
         {Source("art/AvatarFrames/f.svg"), Source("audio/tap.ogg"), Output("hall_UHD.png")})
        fs::remove(file);
    ASSERT_TRUE(Pack()) << Errors();

    EXPECT_EQ(ColourOf("a", 4, 4), (Rgba{0, 0, 0, 255}));
    EXPECT_EQ(ReadFile(Output("hall_HD.png")), "not redrawn");
    EXPECT_TRUE(exists(Output("hall_UHD.png")));
    EXPECT_FALSE(exists(Output("AvatarFrames/f.png")));
    EXPECT_FALSE(exists(Output("audio/tap.ogg")));
}

TEST_F(Program, NamesTheFileAndTheFault) {
    // Each case adds one faulty file to the good ones below. In the first row case a_ has size 30
    // in both languages and b_ has 30 and 32, so only ZH_TW is named. In the second, "Onwards" at
    // font size 20 does not fit the 40 units of _word.
    const struct {
        const char *file, *text, *message;
    } cases[] = {
        {"Menu/a.svg", "<svg>\n<g></svg>", "a.svg: line 2"},
        {"Menu/a.svg", "<svg/>", "a.svg: width and height"},
        {"Menu/a.svg", R"(<svg width="8" height="8" data-slice="1 2"/>)", "a.svg: data-slice needs 4"},
        {"Menu/a.svg", R"(<svg width="8" height="8"><use href="#lost"/></svg>)", "a.svg: a: #lost"},
        {"Menu/variants.json", "{", "variants.json: "},
        {"Menu/variants.json", R"({"_lost": {"a": {}}})", "_lost.svg: the template of a"},
        {"Menu/variants.json", R"({"_box": {"a": {}}})", "_box.svg: a gives no value for \"text\""},
        {"Menu/variants.json", R"({"_box": {"twin": {"text": ""}}})", "twin is already made by"},
        {"words.json", R"({"go_": {"set": "Menu", "template": "_box", "EN_US": "Go"}})", "words.json: go_"},
        {"words.json",
         R"({"a_": {"set": "Menu", "template": "_box", "row": "bar", "EN_US": "A", "ZH_TW": "甲", "size": 30},
             "b_": {"set": "Menu", "template": "_box", "row": "bar", "EN_US": "Bee", "ZH_TW": "乙",
                    "size": {"EN_US": 30, "ZH_TW": 32}}})",
         "words.json: b_ and a_ are in the row bar in ZH_TW but differ"},
        {"words.json",
         R"({"a_": {"set": "Menu", "template": "_word", "row": "bar", "EN_US": "Go", "ZH_TW": "走"},
             "b_": {"set": "Menu", "template": "_word", "row": "bar", "EN_US": "Onwards", "ZH_TW": "前"}})",
         "words.json: b_EN_US is wider than the width of the row bar in EN_US"},
    };
    // Clashes with the variant of the same name in the "twin" case and is harmless in the others.
    Write("art/Menu/twin.svg", kBlank);
    Write("art/Menu/_box.svg", R"(<svg width="8" height="8">{{text}}</svg>)");
    Write("art/Menu/_word.svg", R"(<svg width="40" height="30"><text x="20" y="22" text-anchor="middle"
        font-family="{{font}}" font-size="20">{{text}}</text></svg>)");
    for (const auto& [file, text, message] : cases) {
        Write(Path("art") / file, text);
        EXPECT_FALSE(Pack()) << text;
        EXPECT_NE(Errors().find(message), std::string::npos) << Errors();
        // Without this the fault would carry over and could hide the message of the next case.
        fs::remove(Source("art") / file);
    }
}

}  // namespace
}  // namespace pack
