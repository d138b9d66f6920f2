/*
 * Keeps handlers in two maps, one by button name, the other by screen, box kind and answer. A
 * button's action and look share a row but are set apart, so they may be entered in either order
 * and replacing one keeps the other. Lookups return copies, so a handler that is running stays
 * whole even if it replaces its own row.
 */
#include "game/hub/touch_routes.h"

#include "engine/clips/animation.h"
#include "engine/scene/object.h"

namespace game {
namespace {

void PlayIfHeld(engine::Object& object, std::string_view clip) {
    auto* animation = object.Get<engine::Animation>();
    if (animation && animation->HasClip(clip)) animation->Play(clip);
}

}  // namespace

void TouchRoutes::OnButton(const std::string& name, ButtonHandler action) {
    buttons_[name].action = std::move(action);
}

void TouchRoutes::OnButton(const std::string& name, std::function<void()> action) {
    // This lambda takes an object and so fits only the `ButtonHandler` overload; the call does not
    // come back here.
    OnButton(name, [action = std::move(action)](engine::Object&) { action(); });
}

void TouchRoutes::SetLook(const std::string& name, Look look) {
    buttons_[name].look = std::move(look);
}

void TouchRoutes::OnYes(CurrentScene screen, std::optional<BoxKind> kind, AnswerHandler handler) {
    answers_[{screen, kind, Answer::Yes}] = std::move(handler);
}

void TouchRoutes::OnNo(CurrentScene screen, std::optional<BoxKind> kind, AnswerHandler handler) {
    answers_[{screen, kind, Answer::No}] = std::move(handler);
}

TouchRoutes::Button TouchRoutes::FindButton(std::string_view name) const {
    const auto row = buttons_.find(name);
    return row == buttons_.end() ? Button{} : row->second;
}

TouchRoutes::AnswerHandler TouchRoutes::FindAnswer(CurrentScene screen, BoxKind kind, Answer answer) const {
    auto row = answers_.find({screen, kind, answer});
    // The row for the exact kind wins; only without one does the screen's row for any kind serve.
    // Rows of other screens are not considered.
    if (row == answers_.end()) row = answers_.find({screen, kAnyKind, answer});
    return row == answers_.end() ? AnswerHandler{} : row->second;
}

void PlayButtonIn(engine::Object& object) {
    PlayIfHeld(object, "Button_In");
}

void PlayButtonOut(engine::Object& object) {
    PlayIfHeld(object, "Button_Out");
}

TouchRoutes::Look ParentLook() {
    // For buttons with a parent only: the clips are played on that parent, not on the button.
    return {.press = [](engine::Object& button) { PlayButtonIn(*button.Parent()); },
            .leave = [](engine::Object& button) { PlayButtonOut(*button.Parent()); }};
}

}  // namespace game
