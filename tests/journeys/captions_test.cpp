#include <cmath>
#include <map>
#include <set>
#include <tuple>

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "drive/tour.h"
#include "engine/engine.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/text_mesh.h"
#include "engine/scene/mask.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/storage/files.h"
#include "engine/storage/resources.h"
#include "game/hub/labels.h"
#include "screens.h"

namespace drive {
namespace {

/// Every text of the game's text table, in either language.
std::set<std::string> TextTable() {
    const engine::Resources resources(engine::Resources::DefaultFolder());
    const auto table =
        nlohmann::json::parse(engine::ReadFile(*resources.Locate("Data/InGameText.json")).value());
    std::set<std::string> captions;
    const auto collect = [&](const auto& self, const nlohmann::json& value) -> void {
        if (value.is_string()) captions.insert(value.get<std::string>());
        for (const auto& item : value) {
            if (value.is_structured()) self(self, item);
        }
    };
    collect(collect, table);
    return captions;
}

/// The name of a caption's object and of the object above it, as "Title/Text": the same in each of the
/// buttons, tabs or cards of a row, which are made alike.
std::string Place(const engine::Object& object) {
    const engine::Object* parent = object.Parent();
    return (parent != nullptr ? parent->Name() + "/" : "") + object.Name();
}

/// Captions made alike, of one font, whose middles lie on one line of the screen, as the labels of a row
/// of buttons, tabs or cards do. Their sizes and rooms are left out, since a row that is out of step
/// differs in just those.
using Row = std::tuple<std::string, engine::Font, long>;

std::map<Row, std::vector<const engine::TextMesh*>> RowsOnScreen(Player& player,
                                                                 const std::set<std::string>& captions) {
    std::map<Row, std::vector<const engine::TextMesh*>> rows;
    constexpr float kUnitsPerStep = 1000;
    player.Engine().GetWorld().ForEach([&](engine::Object& object) {
        const auto* text = object.Get<engine::TextMesh>();
        if (!object.ActiveInHierarchy() || text == nullptr || !text->Enabled() ||
            !captions.contains(text->Text()))
            return;
        rows[{Place(object), text->Style().font, std::lround(text->WorldBounds().Center().y * kUnitsPerStep)}]
            .push_back(text);
    });
    return rows;
}

class Captions : public testing::TestWithParam<SizeAndWalk> {};

// Each walk of the tour, in both languages: a row whose captions differ in size is named with them.
TEST_P(Captions, EachRowOfCaptionsIsDrawnAtOneSize) {
    const auto& [size, walk] = GetParam();
    const std::set<std::string> captions = TextTable();
    int rowsSeen = 0;
    const Tour::Look look = [&](Player& player, std::string_view screen) {
        for (const auto& [row, texts] : RowsOnScreen(player, captions)) {
            if (texts.size() < 2) continue;
            ++rowsSeen;
            std::string sizes;
            float smallest = texts.front()->DrawnSize();
            float largest = smallest;
            for (const engine::TextMesh* text : texts) {
                smallest = std::min(smallest, text->DrawnSize());
                largest = std::max(largest, text->DrawnSize());
                sizes += fmt::format(" \"{}\" {:.1f}", text->Text(), text->DrawnSize());
            }
            EXPECT_LT(largest - smallest, 0.1F)
                << screen << " in " << player.Hub().language_Type << ':' << sizes;
        }
    };
    RunTour({.size = size}, look, walk);
    // On these the screens show rows of buttons, tabs or cards, so that finding none would mean that the
    // check sees nothing.
    const std::set<std::string_view> walksWithRows = {"game_over", "menu",  "quests",
                                                      "store",     "table", "titles"};
    if (walksWithRows.contains(walk)) {
        EXPECT_GT(rowsSeen, 0);
    }
}

/// How much of a word may stand past an edge unseen: the blank side of its outermost letter.
constexpr float kBearing = 0.03F;

/// Each text or picture of a caption that shows in part because the edge of the screen or of its list cuts
/// through it, across its lines or along them.
std::vector<std::string> CutTexts(engine::Engine& engine) {
    std::vector<std::string> cut;
    for (const engine::Renderer* renderer : engine::DrawOrder(engine)) {
        const engine::Object& object = renderer->GetObject();
        const auto* text = dynamic_cast<const engine::TextMesh*>(renderer);
        if (!game::IsWord(object) || (text && text->Text().empty()) ||
            !(renderer->GetColor().a * object.WorldAlpha() > 0))
            continue;
        const engine::Rect bounds = renderer->WorldBounds();
        const engine::Rect seen = bounds.Intersect(engine::VisibleArea(object));
        if (!seen.Empty() && (seen.width < bounds.width - kBearing || seen.height < bounds.height - kBearing))
            cut.push_back(fmt::format("\"{}\" at {}", text ? text->Text() : "", object.Path()));
    }
    return cut;
}

INSTANTIATE_TEST_SUITE_P(Screens, Captions, testing::Combine(ScreenSizes(), testing::ValuesIn(WalkNames())),
                         NameBySizeAndWalk());

class EdgesOfCaptions : public testing::TestWithParam<SizeAndWalk> {};

// Each walk of the tour, in both languages: a card that a list's edge cuts through shows no half words.
TEST_P(EdgesOfCaptions, NoEdgeCutsAWord) {
    const auto& [size, walk] = GetParam();
    const Tour::Look look = [&](Player& player, std::string_view screen) {
        for (const std::string& text : CutTexts(player.Engine()))
            ADD_FAILURE() << screen << " in " << player.Hub().language_Type << ": " << text;
    };
    RunTour({.size = size}, look, walk);
}

INSTANTIATE_TEST_SUITE_P(Screens, EdgesOfCaptions,
                         testing::Combine(ScreenSizes(), testing::ValuesIn(WalkNames())),
                         NameBySizeAndWalk());

}  // namespace
}  // namespace drive
