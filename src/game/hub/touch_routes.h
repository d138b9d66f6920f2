#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "game/hub/messages.h"
#include "game/hub/states.h"

namespace engine {
class Object;
}

namespace game {

/// What the touch router does for each button and for each answer to a message box.
/// Every screen enters its own rows when it wakes; a row entered again replaces the earlier one.
class TouchRoutes {
public:
    using ButtonHandler = std::function<void(engine::Object& button)>;
    using AnswerHandler = std::function<void(const Message& question)>;

    /// How a button shows the finger on it, and the finger gone. An empty half plays the usual clip.
    struct Look {
        ButtonHandler press;
        ButtonHandler leave;
    };

    struct Button {
        ButtonHandler action;
        Look look;
    };

    /// Runs when a finger is lifted over the object of that name on which it went down, after the click
    /// and the leave look.
    void OnButton(const std::string& name, ButtonHandler action);
    void OnButton(const std::string& name, std::function<void()> action);
    void SetLook(const std::string& name, Look look);

    /// Each runs once the box has closed, so it may open the next. Without a `kind` it serves every kind
    /// that has no row of its own on that screen. A Yes without any row leaves the box open.
    void OnYes(CurrentScene screen, std::optional<BoxKind> kind, AnswerHandler handler);
    void OnNo(CurrentScene screen, std::optional<BoxKind> kind, AnswerHandler handler);

    /// Empty parts where nothing was entered.
    Button FindButton(std::string_view name) const;
    AnswerHandler FindAnswer(CurrentScene screen, BoxKind kind, Answer answer) const;

private:
    std::map<std::string, Button, std::less<>> buttons_;
    std::map<std::tuple<CurrentScene, std::optional<BoxKind>, Answer>, AnswerHandler> answers_;
};

inline constexpr std::nullopt_t kAnyKind = std::nullopt;

/// The usual looks: "Button_In" and "Button_Out", on an object that has that clip.
void PlayButtonIn(engine::Object& object);
void PlayButtonOut(engine::Object& object);

/// The look of a button that stands for the whole card that it lies on.
TouchRoutes::Look ParentLook();

}  // namespace game
