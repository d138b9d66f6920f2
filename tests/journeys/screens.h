#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/core/geometry.h"

// The window sizes and languages that a screen must look right in.
namespace drive {

/// The smallest 16:9 window, a full HD one, and a 4:3 one.
inline auto ScreenSizes() {
    return testing::Values(engine::Size{1136, 640}, engine::Size{1920, 1080}, engine::Size{1024, 768});
}

/// The locales of the game's two languages.
inline auto BothLanguages() {
    return testing::Values(std::string_view{"en_US"}, std::string_view{"zh_TW"});
}

/// A size as "1136x640", to name a test by.
inline std::string SizeName(const engine::Size& size) {
    return fmt::format("{}x{}", size.x, size.y);
}

struct NameBySize {
    std::string operator()(const testing::TestParamInfo<engine::Size>& info) const {
        return SizeName(info.param);
    }
};

using SizeAndLanguage = std::tuple<engine::Size, std::string_view>;

struct NameBySizeAndLanguage {
    std::string operator()(const testing::TestParamInfo<SizeAndLanguage>& info) const {
        return SizeName(std::get<0>(info.param)) + "_" + std::string(std::get<1>(info.param));
    }
};

/// A window size and the name of a walk of the tour.
using SizeAndWalk = std::tuple<engine::Size, std::string_view>;

struct NameBySizeAndWalk {
    std::string operator()(const testing::TestParamInfo<SizeAndWalk>& info) const {
        return SizeName(std::get<0>(info.param)) + "_" + std::string(std::get<1>(info.param));
    }
};

}  // namespace drive
