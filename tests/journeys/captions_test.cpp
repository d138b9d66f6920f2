#include <cmath>
#include <map>
#include <set>
#include <tuple>

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "drive/tour.h"
#include "engine/engine.h"
#include "engine/graphics/text_mesh.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/storage/files.h"
#include "engine/storage/resources.h"

namespace drive {
namespace {

/// Every text of the game's text table, in either language.
std::set<std::string> Captions() {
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

/// Captions that are styled alike and lie on one line, as the labels of a row of buttons, tabs or
/// cards do, grouped by style and line.
using Row = std::tuple<engine::Font, float, float, long, long>;

std::map<Row, std::vector<const engine::TextMesh*>> RowsOnScreen(Player& player,
                                                                 const std::set<std::string>& captions) {
    std::map<Row, std::vector<const engine::TextMesh*>> rows;
    constexpr float kUnitsPerStep = 1000;
    player.Engine().GetWorld().ForEach([&](engine::Object& object) {
        const auto* text = object.Get<engine::TextMesh>();
        if (!object.ActiveInHierarchy() || text == nullptr || !text->Enabled() ||
            !captions.contains(text->Text()))
            return;
        const engine::TextStyle& style = text->Style();
        rows[{style.font, style.size, style.maxWidth, std::lround(object.Position().y * kUnitsPerStep),
              std::lround(object.WorldScale().y * kUnitsPerStep)}]
            .push_back(text);
    });
    return rows;
}

// The tour's screens, in both languages: a row whose captions differ in size is named with them.
TEST(Captions, EachRowOfCaptionsIsDrawnAtOneSize) {
    const std::set<std::string> captions = Captions();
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
    RunTour({}, look);
    EXPECT_GT(rowsSeen, 100);
}

}  // namespace
}  // namespace drive
