#pragma once

#include <functional>
#include <optional>

#include "engine/scene/object.h"

namespace game {

enum class Axis { X, Y };

/// Makes a horizontal list rest on whole pages only, and never coast.
struct Paging {
    float length = 18;
    int count = 1;
    /// A drag at least this long turns the page.
    float threshold = 4;
    /// Told the new page, counted from 0.
    std::function<void(int)> onTurn;
};

struct ScrollOptions {
    Axis axis = Axis::X;
    /// The anchor's position at the list's end: negative for cards, positive for rows.
    float far = 0;
    /// Its position at the list's start.
    float rest = 0;
    /// How far past either end it can be pulled, in world units.
    float margin = 3;
    std::optional<Paging> paging;
};

/// A list that follows the finger, coasts, and springs back within its ends, by moving the parent of its
/// cards or rows. Lengths are in the anchor's local units, so they fit a screen of any shape as they are.
/// Cards and rows are drawn whole, however far they reach past an edge. One whose words an edge of the list
/// or of the screen cuts through shows its picture but neither its words nor what holds them (a button, a
/// box, a ribbon): these fade out, and fade back in once all its words lie inside the edges.
class ScrollList {
public:
    ScrollList() = default;
    ScrollList(engine::Object& anchor, ScrollOptions options);

    engine::Object& Anchor() const { return *anchor_; }
    float Position() const;
    /// Where the anchor is heading.
    float Goal() const { return goal_; }
    int CurrentPage() const { return page_; }

    /// For a list whose length is known only when it is filled.
    void SetFar(float far) { options_.far = far; }
    /// Stops it, with the anchor at 0 and heading for the start.
    void Reset();
    void GlideTo(float goal);
    void JumpTo(float position);
    /// Glides to a page of a paged list, or to the nearest that exists.
    void TurnTo(int page);

    /// Once per frame while it shows: `Move`, then `FadeWords`.
    void Update();
    /// Moves the anchor a frame's way.
    void Move();
    /// Takes the words of each card a frame's way towards showing, or hiding, as its place lets them.
    void FadeWords() const;
    /// Shows or hides the words of a card that has just come, as its place lets them.
    void ShowWordsAtOnce(engine::Object& card) const;

    // The router calls one of these in each frame.
    /// A finger rests on it.
    void Hold();
    /// The finger has moved by so many world units.
    void Drag(engine::Vec2 distance);
    /// The finger was lifted after a last movement of that many pixels.
    void Release(float pixels);
    /// No finger is on it.
    void Coast();

    /// The mouse wheel has turned; positive notches lead back to the start.
    void Roll(int notches);

private:
    int AxisIndex() const { return options_.axis == Axis::X ? 0 : 1; }
    float WorldScale() const;
    float FrameShare() const;
    void ClampGoal(float margin);
    void SettleOnPage();
    void Place(float position);
    /// Brings a card's words, and what holds them, `share` of the way from hidden to shown, or back.
    void ShowWholeWords(engine::Object& card, float share) const;

    engine::Handle<engine::Object> anchor_;
    ScrollOptions options_;
    float goal_ = 0;
    /// The last frame's movement, which carries on after the finger has gone.
    float touchDelta_ = 0;
    int page_ = 0;
    bool held_ = false;
};

}  // namespace game
