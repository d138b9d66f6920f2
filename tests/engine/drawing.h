#pragma once

#include <string>

#include "engine/graphics/picture.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "support/test_engine.h"

namespace engine::testing {

inline constexpr unsigned kBlack = 0x000000;
inline constexpr unsigned kRed = 0xff0000;
inline constexpr unsigned kGreen = 0x00ff00;
inline constexpr unsigned kBlue = 0x0000ff;
inline constexpr unsigned kAllLit = 0xffffff;

/// The colour of a pixel as 0xRRGGBB.
inline unsigned PixelAt(const Picture& picture, int x, int y) {
    const auto* pixel = &picture.pixels.at((static_cast<std::size_t>(y) * picture.width + x) * 4);
    return pixel[0] << 16U | pixel[1] << 8U | pixel[2];
}

/// A scene of `children`, with three sprites of one unit: "white"; "quarters", red and green above
/// blue and white, sliced along those lines; and "half", white on the left and clear on the right.
inline TestEngine::Files DrawingFiles(const std::string& children) {
    Picture page{42, 14, {}};
    for (int y = 0; y < page.height; ++y) {
        for (int x = 0; x < page.width; ++x) {
            unsigned colour = x < 35 ? kAllLit : kBlack;
            if (x >= 14 && x < 21) colour = y < 7 ? kRed : kBlue;
            if (x >= 21 && x < 28 && y < 7) colour = kGreen;
            for (const unsigned byte : {colour >> 16U, colour >> 8U, colour, x < 35 ? 255U : 0U})
                page.pixels.push_back(byte & 255U);
        }
    }
    return {{"Set_1_HD.png", EncodePng(page)},
            {"sprites.json", R"({"Set": {"pages": {"HD": 1}, "sprites": {
                "white": {"size": [100, 100], "slice": [30, 30, 30, 30], "HD": [1, 2, 2, 10, 10]},
                "quarters": {"size": [100, 100], "slice": [30, 30, 30, 30], "HD": [1, 16, 2, 10, 10]},
                "half": {"size": [100, 100], "HD": [1, 30, 2, 10, 10]}}}})"},
            {"scenes/first.json", R"({"children": [)" + children + "]}"}};
}

/// A loaded scene of DrawingFiles, by default at ten pixels to the unit.
class DrawnScene : public TestEngine {
public:
    explicit DrawnScene(const std::string& children, Size size = {192, 108})
        : TestEngine(DrawingFiles(children), size) {
        (*this)->GetScenes().Load(0);
    }

    Picture Capture() { return (*this)->GetDisplay().Capture(**this); }
    Object& Root() { return *(*this)->GetWorld().Roots().front(); }

    /// The colours at the top left, top right, bottom left and bottom right, `reach` pixels from the centre.
    std::vector<unsigned> Corners(int reach) {
        const Picture picture = Capture();
        std::vector<unsigned> colours;
        for (const int y : {-reach, reach - 1}) {
            for (const int x : {-reach, reach - 1})
                colours.push_back(PixelAt(picture, picture.width / 2 + x, picture.height / 2 + y));
        }
        return colours;
    }
};

}  // namespace engine::testing
