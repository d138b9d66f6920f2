/*
 * Shows a long list with few objects by spawning the rows whose slots overlap the view and handing
 * the others back to a pool. The scroll position picks a range of indices, and the map of live
 * rows tells which of them are still to be spawned and filled. A row is filled once, when it comes
 * into sight, so changed data needs a reset to appear. Until the first reset the count is 0 and no
 * row shows.
 */
#include "game/lobby/frame/row_list.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/engine.h"
#include "engine/scene/mask.h"
#include "engine/scene/pool.h"
#include "game/hub/card_pool.h"

namespace game {
namespace {

constexpr float kRowMargin = 0.5F;

}  // namespace

RowList::RowList(engine::Object& list, RowLayout layout, Filler fill)
    : layout_(std::move(layout)),
      fill_(std::move(fill)),
      height_(list.Require<engine::Mask>().size.y),
      scroll_(list.Require("Top/Anchor"), {.axis = Axis::Y, .rest = layout_.rest, .margin = kRowMargin}) {
    list.Require("Top").SetLocalPosition({0, height_ / 2, 0});
}

void RowList::Reset(int count) {
    // Drops every row first, since one that stayed in the map would be skipped later and keep its
    // old entry.
    ShowRows(0, 0);
    count_ = count;
    // Ten rows 1.5 apart in a view 6 high scroll by 15 - 6 = 9. A short list gives a negative end,
    // which the scroll list treats as no way to go.
    scroll_.SetFar(static_cast<float>(count) * layout_.spacing - height_);
    scroll_.Reset();
    ShowRowsInSight();
}

void RowList::Update() {
    // Rows that come into sight come before the words fade, so that none shows for a frame as it was last.
    scroll_.Move();
    ShowRowsInSight();
    scroll_.FadeWords();
}

int RowList::IndexOf(const engine::Object& row) {
    return std::stoi(row.Name()) - 1;
}

void RowList::ShowRowsInSight() {
    const auto first = static_cast<int>(std::floor(scroll_.Position() / layout_.spacing));
    const auto end = static_cast<int>(std::ceil((scroll_.Position() + height_) / layout_.spacing));
    ShowRows(std::max(first, 0), std::min(end, count_));
}

void RowList::ShowRows(int first, int end) {
    engine::Pool& pool = scroll_.Anchor().GetEngine().GetPool(kCardPool);
    const auto outOfSight = [&](const auto& entry) { return entry.first < first || entry.first >= end; };
    for (const auto& entry : rows_) {
        if (outOfSight(entry)) pool.Despawn(*entry.second);
    }
    std::erase_if(rows_, outOfSight);

    for (int index = first; index < end; ++index) {
        if (rows_.contains(index)) continue;
        engine::Object& row = pool.Spawn(layout_.prefab, scroll_.Anchor());
        rows_[index] = row;
        row.SetName(std::to_string(index + 1));
        // Half a slot is added because the position is the row's middle: with spacing 2, rows 0
        // and 1 hang at -1 and -3.
        row.SetLocalPosition({0, -(static_cast<float>(index) + 0.5F) * layout_.spacing, 0});
        fill_(row, index);
        scroll_.ShowWordsAtOnce(row);
    }
}

}  // namespace game
