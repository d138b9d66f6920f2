#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

class TextMesh;

/// Draws the texts at its paths at one size, the largest at which every shown one fits its room, so
/// that the captions of a row of buttons, tabs or columns match in either language. A `*` in a path
/// stands for each child, so that a row may be a list that fills as it is shown.
class TextRow final : public Component {
public:
    void Load(const Data& data) override;

protected:
    /// Paths without a `*` must lead to texts.
    void Awake() override;
    /// Texts change with the language, and lists fill and empty, at any time, but never while
    /// the scene stands still.
    void LateUpdate() override;

private:
    void Collect(Object& from, std::string_view path);

    std::vector<std::string> paths_;
    std::vector<TextMesh*> texts_;       ///< Those of the last sizing.
    std::optional<std::uint64_t> seen_;  ///< The world's revision when they were last sized.
};

}  // namespace engine
