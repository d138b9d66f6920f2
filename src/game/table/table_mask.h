#pragma once

#include "engine/scene/object.h"

namespace game {

/// The shade that lies over the table, and takes its taps, while a panel is in front of it.
class TableMask {
public:
    explicit TableMask(engine::Object& root)
        : shade_(root.Require("Mask")), settingsButton_(root.Require("TopRight/btn_Setting")) {}

    void Show() { Set(true, false); }
    /// Leaves the settings button in front of the panel, which a second tap on it closes.
    void ShowForSettings() { Set(true, true); }
    void Hide() { Set(false, false); }

private:
    void Set(bool shown, bool buttonInFront) {
        shade_.SetActive(shown);
        settingsButton_.SetSortingLayer(buttonInFront ? "Panel" : "Table");
        settingsButton_.SetOffset({0, 0, buttonInFront ? -1 : 0});
    }

    engine::Object& shade_;
    engine::Object& settingsButton_;
};

}  // namespace game
