#include "game/lobby/frame/scroll_list.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "engine/engine.h"
#include "engine/graphics/text_mesh.h"
#include "engine/scene/mask.h"
#include "game/hub/labels.h"

namespace game {
namespace {

/// The share of the remaining way, and of the remaining speed, that goes in a second.
constexpr float kEasingRate = 10;
/// A card list is thrown further by this much for each pixel of the finger's last movement.
constexpr float kThrowPerPixel = 0.05F;
/// How far one notch of the wheel moves a list of cards, and one of rows.
constexpr float kCardsPerNotch = 2.5F;
constexpr float kRowsPerNotch = 1.2F;
/// Too little to see. Motion ends there, so that a list at rest causes no redrawing.
constexpr float kNegligible = 0.002F;
/// How long the words of a card take to come back once the edges no longer cut them, or to go once they do.
/// They fade in time rather than by place, so that wherever a list stops its words are whole or gone.
constexpr float kWordsFadeSeconds = 0.15F;

/// The texts and the pictures of words on a card, but not those inside another, such as a text's outline,
/// which follow it.
void CollectWords(engine::Object& object, std::vector<engine::Object*>& words) {
    for (engine::Object* child : object.Children()) {
        if (IsWord(*child)) {
            words.push_back(child);
        } else {
            CollectWords(*child, words);
        }
    }
}

/// What shows and hides with a word: the picture that holds it, such as a button, a box or a ribbon, unless
/// that is the card itself; a group without a picture of its own may hold the whole card. A picture made of
/// parts is therefore one of them, and holds the others with its words.
engine::Object& HolderOf(engine::Object& word, const engine::Object& card) {
    engine::Object* holder = word.Parent();
    return holder == &card || holder->Get<engine::Renderer>() == nullptr ? word : *holder;
}

/// How far the shown words among `words` lie inside the edges of what can be seen, along `axis`; negative
/// when an edge cuts through one.
float RoomBeside(const std::vector<engine::Object*>& words, int axis) {
    float room = std::numeric_limits<float>::infinity();
    for (const engine::Object* word : words) {
        const auto* text = word->Get<engine::TextMesh>();
        if (!word->ActiveInHierarchy() || (text && text->Text().empty())) continue;
        const engine::Rect bounds = word->Get<engine::Renderer>()->WorldBounds();
        const engine::Rect area = engine::VisibleArea(*word);
        room = std::min({room, bounds.Min()[axis] - area.Min()[axis], area.Max()[axis] - bounds.Max()[axis]});
    }
    return room;
}

}  // namespace

ScrollList::ScrollList(engine::Object& anchor, ScrollOptions options)
    : anchor_(anchor), options_(std::move(options)), goal_(options_.rest) {
    if (const auto& paging = options_.paging)
        options_.far = -paging->length * static_cast<float>(paging->count - 1);
}

float ScrollList::Position() const {
    return anchor_->LocalPosition()[AxisIndex()];
}

void ScrollList::Reset() {
    page_ = 0;
    held_ = false;
    GlideTo(options_.rest);
    Place(0);
    // A list that opens shows its words at once, rather than fading in those it showed when it was last seen.
    for (engine::Object* card : anchor_->Children()) {
        if (card->ActiveSelf()) ShowWordsAtOnce(*card);
    }
}

void ScrollList::GlideTo(float goal) {
    goal_ = goal;
    touchDelta_ = 0;
}

void ScrollList::JumpTo(float position) {
    GlideTo(position);
    ClampGoal(0);
    Place(goal_);
}

void ScrollList::TurnTo(int page) {
    const Paging& paging = options_.paging.value();
    page = std::clamp(page, 0, paging.count - 1);
    GlideTo(-paging.length * static_cast<float>(page));
    if (std::exchange(page_, page) != page && paging.onTurn) paging.onTurn(page);
}

void ScrollList::Update() {
    Move();
    FadeWords();
}

void ScrollList::Move() {
    if (held_) {
        ClampGoal(options_.margin / WorldScale());
        if (options_.paging) goal_ = std::max(goal_, options_.far);
        Place(goal_);
        return;
    }
    if (options_.paging) SettleOnPage();
    ClampGoal(0);
    const float position = engine::Lerp(Position(), goal_, FrameShare());
    Place(std::abs(position - goal_) < kNegligible ? goal_ : position);
}

void ScrollList::FadeWords() const {
    const float share = anchor_->GetEngine().DeltaTime() / kWordsFadeSeconds;
    for (engine::Object* card : anchor_->Children()) {
        if (card->ActiveSelf()) ShowWholeWords(*card, share);
    }
}

void ScrollList::ShowWordsAtOnce(engine::Object& card) const {
    ShowWholeWords(card, 1);
}

void ScrollList::Hold() {
    // A flick often stands still for a frame before it lifts, so only a longer rest takes all the speed.
    touchDelta_ = held_ ? engine::Lerp(touchDelta_, 0.0F, 3 * FrameShare()) : 0;
    held_ = true;
    goal_ = Position();
}

void ScrollList::Drag(engine::Vec2 distance) {
    if (!held_) Hold();
    touchDelta_ = distance[AxisIndex()] / WorldScale();
    goal_ += touchDelta_;
}

void ScrollList::Release(float pixels) {
    if (held_ && options_.axis == Axis::X) touchDelta_ *= pixels * kThrowPerPixel;
    held_ = false;
}

void ScrollList::Coast() {
    held_ = false;
    touchDelta_ = engine::Lerp(touchDelta_, 0.0F, FrameShare());
    if (options_.paging || std::abs(touchDelta_) < kNegligible) touchDelta_ = 0;
    goal_ += touchDelta_;
}

void ScrollList::Roll(int notches) {
    if (options_.paging) return TurnTo(page_ - notches);
    const float perNotch = options_.axis == Axis::X ? kCardsPerNotch : -kRowsPerNotch;
    GlideTo(goal_ + perNotch * static_cast<float>(notches));
}

float ScrollList::WorldScale() const {
    return std::max(anchor_->WorldScale()[AxisIndex()], kNegligible);
}

float ScrollList::FrameShare() const {
    return kEasingRate * anchor_->GetEngine().DeltaTime();
}

void ScrollList::ClampGoal(float margin) {
    // A far end on the wrong side of the start belongs to a list too short to scroll.
    const float low = options_.axis == Axis::X ? std::min(options_.far, options_.rest) : options_.rest;
    const float high = options_.axis == Axis::X ? options_.rest : std::max(options_.far, options_.rest);
    goal_ = std::clamp(goal_, low - margin, high + margin);
}

void ScrollList::SettleOnPage() {
    const Paging& paging = options_.paging.value();
    const float pulled = goal_ + paging.length * static_cast<float>(page_);
    if (pulled <= -paging.threshold) return TurnTo(page_ + 1);
    TurnTo(pulled >= paging.threshold ? page_ - 1 : page_);
}

void ScrollList::Place(float position) {
    engine::Vec3 local = anchor_->LocalPosition();
    local[AxisIndex()] = position;
    anchor_->SetLocalPosition(local);
}

void ScrollList::ShowWholeWords(engine::Object& card, float share) const {
    std::vector<engine::Object*> words;
    CollectWords(card, words);
    if (words.empty()) return;
    // The holders of a card's words show and hide together, so the first of them tells how far they are.
    const float goal = RoomBeside(words, AxisIndex()) >= 0 ? 1 : 0;
    const float shown = HolderOf(*words.front(), card).Alpha();
    const float alpha = shown < goal ? std::min(shown + share, goal) : std::max(shown - share, goal);
    for (engine::Object* word : words) {
        word->SetAlpha(1);
        HolderOf(*word, card).SetAlpha(alpha);
    }
}

}  // namespace game
