#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/handle.h"

namespace game {

class MessageBoxView;

/// Keys of the text section "Buttons". A label that is no key there is shown as it is.
inline constexpr const char* BTN_TEXT_SUBMIT = "Submit";
inline constexpr const char* BTN_TEXT_YES = "Yes";
inline constexpr const char* BTN_TEXT_NO = "No";
inline constexpr const char* BTN_TEXT_CLOSE = "Close";
inline constexpr const char* BTN_TEXT_GOLOOK = "GoLook";
inline constexpr const char* BTN_TEXT_RETURN = "Return";
inline constexpr const char* BTN_TEXT_LEAVEGAME = "LeaveGame";

/// What a box is about. A number means something only together with the screen that opened it, so each
/// screen names its own: `constexpr BoxKind kBuyFrame{2};`. Those below are the hub's.
enum class BoxKind {
    Backend = -1,
    Plain = 0,
    CoinLevelRefund = 15,
    TitleRefund = 16,
    RoomRefund = 17,
    LobbyMessage = 20,
    FirstPurchaseOffer = 30,
    DailyPurchaseOffer = 31,
    PurchaseOffer = 32,
    WelcomeOffer = 33,
    AdOffer = 40,
};

/// The left or only button, and the right one.
enum class Answer { No = 0, Yes = 1 };

/// What a message box shows.
struct Message {
    std::string text;
    /// One to three labels, from left to right.
    std::vector<std::string> buttons{BTN_TEXT_SUBMIT};
    BoxKind kind = BoxKind::Plain;
    /// Seconds until it acts by itself; 0 for never.
    int countDown = 0;
    /// Amounts for the placeholders, and for whoever handles the answer.
    double rewards = 0;
    double currency = 0;
    /// The text is finished: the box fills no placeholder.
    bool literal = false;
};

/// Decides what the one message box shows. It knows two sorts of message.
///
/// A *question* is opened by a screen, and the touch router acts on its answer by screen and kind.
/// An *interruption* may come at any moment on any screen, so it carries its own answer and does nothing
/// else. Interruptions show one after another in front of the question, which then comes back.
class Messages {
public:
    using Handler = std::function<void(Answer)>;

    explicit Messages(const engine::Handle<MessageBoxView>& view) : view_(view) {}

    /// Opens a question in place of the one that is open.
    void Open(Message question);
    /// Closes the question.
    void Close();
    /// The open question, or null. Copy what you need before closing it.
    const Message* Question() const { return question_ ? &*question_ : nullptr; }

    /// Shows an interruption, whose text is finished. `handler` is called exactly once, after it closes.
    void Interrupt(Message message, Handler handler = {});
    /// An interruption with one button that only closes it.
    void Notify(std::string text) { Interrupt({.text = std::move(text)}); }
    /// Answers the interruption that is showing; false when none is, so the answer is the question's.
    bool AnswerInterruption(Answer answer);

    /// The back key: answers an interruption with No, or else closes the question unanswered.
    void Dismiss();

    /// What the box shows now, or null. While it shows anything the screens' states stand still.
    const Message* Showing() const;
    /// Puts that up again; for a view that has only just come into being.
    void Present();

private:
    struct Interruption {
        Message message;
        Handler handler;
    };

    const engine::Handle<MessageBoxView>& view_;
    std::optional<Message> question_;
    std::deque<Interruption> interruptions_;
};

}  // namespace game
