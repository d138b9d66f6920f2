#pragma once

#include <optional>
#include <string_view>

#include "game/lobby/frame/scroll_list.h"

namespace game {

/// The rules as a scrolling sheet of illustrated rows, each as high as its text needs.
class RulesPage {
public:
    RulesPage() = default;
    explicit RulesPage(engine::Object& root);

    /// Lays the sheet out for the current language, and labels the button that leaves it.
    void Show(std::string_view exitLabel);
    /// Once per frame: the sheet follows a finger on the scroll bar, and the bar follows the sheet.
    void UpdateScrollBar();

    ScrollList& List() { return list_; }

private:
    /// The height of the finger that holds the scroll bar, measured from the bar's middle.
    std::optional<float> FingerOn(const engine::Object& track);

    engine::Handle<engine::Object> root_;
    /// What the list moves, made when it is first read, since most runs never show it.
    engine::Handle<engine::Object> sheet_;
    ScrollList list_;
    /// How far the sheet scrolls.
    float rulesBoundary_ = 0;
    bool isBarHeld_ = false;
};

}  // namespace game
