#pragma once

#include <functional>
#include <map>
#include <string>

#include "game/lobby/frame/scroll_list.h"

namespace game {

struct RowLayout {
    std::string prefab;
    /// From one row to the next.
    float spacing = 1;
    /// The anchor's position at the list's start.
    float rest = 0;
};

/// A vertical list of any length, of which only the rows in sight exist. Each is named by its number from 1.
class RowList {
public:
    /// Fills a row, which may have shown any other before, with the entry of that index.
    using Filler = std::function<void(engine::Object& row, int index)>;

    RowList() = default;
    /// `list` is a "parts/list" with a child "Top/Anchor".
    RowList(engine::Object& list, RowLayout layout, Filler fill);

    /// Starts again at the top with that many rows.
    void Reset(int count);
    /// Once per frame while it shows.
    void Update();

    ScrollList& Scroll() { return scroll_; }
    static int IndexOf(const engine::Object& row);

private:
    /// Makes the rows from `first` up to `end` the only ones.
    void ShowRows(int first, int end);
    void ShowRowsInSight();

    RowLayout layout_;
    Filler fill_;
    float height_ = 0;
    ScrollList scroll_;
    int count_ = 0;
    std::map<int, engine::Handle<engine::Object>> rows_;
};

}  // namespace game
