/*
 * Lets the player change their name, the first time free and afterwards for diamonds. Typed text
 * goes into `typedName_`; `Confirm` checks it and opens a question, and a yes leads to `Upload`.
 * The backend answers by calling `RenameSuccess` or `RenameFailed`, and until then the confirm
 * button is off. `hub_.grants` is told of the rename before it is sent and of its outcome
 * afterwards. `NameChanged` in the save decides the price throughout.
 */
#include "game/lobby/rename_manager.h"

#include <algorithm>

#include "game/hub/game_manager.h"
#include "game/hub/grants.h"
#include "game/hub/wallet.h"
#include "game/lobby/frame/widgets.h"
#include "game/lobby/router/navigation.h"
#include "protocol/player_name.h"
#include "vintrel/vintrel.h"

namespace game {
namespace {

constexpr int kRenamePrice = 250;
constexpr float kTypedNameSize = 50;

// The kind links a yes to its handler in `Awake`, so the numbers must differ from each other. The
// kinds without a handler there are plain notices.
constexpr BoxKind kFreeChange{1};
constexpr BoxKind kPaidChange{2};
constexpr BoxKind kChangeFailed{3};
constexpr BoxKind kCannotPayChange{4};
constexpr BoxKind kChanged{5};
constexpr BoxKind kSameName{6};

}  // namespace

// Takes no more diamonds than there are and never adds any: a price of 250 with 200 left takes
// 200, and a negative price takes nothing. `Save::No` keeps the payment from being saved before
// the new name is set.
void RecordRename(GameManager& hub, const std::string& name, int price) {
    record::GameSave& save = hub.gameSave;
    // The price was held back from other spending while the answer was on its way; this only guards.
    DiamondUpdate(hub, -std::min(std::max(price, 0), std::max(save.Diamond, 0)), Save::No);
    save.NameChanged = true;
    save.PlayerName = name;
}

RenameManager::RenameManager(GameManager& hub) : LobbyPage(hub, CurrentScene::Rename) {
    hub.rename_Manager = this;
}

void RenameManager::Awake() {
    TouchRoutes& routes = hub_.routes;
    routes.OnButton("InputField", [this] { keyboard_.Open(GetEngine()); });
    routes.OnButton("btn_RenameConfirm", [this] { Confirm(); });
    // Both questions lead to the same upload, which works out the price from the save.
    for (const BoxKind kind : {kFreeChange, kPaidChange})
        routes.OnYes(CurrentScene::Rename, kind, [this](const Message&) { Upload(); });
    routes.OnYes(CurrentScene::Rename, kCannotPayChange,
                 [this](const Message&) { GoToDaily(hub_, Page::Diamond); });

    // These names must match the ones `Upload` gives to the backend.
    Expose("RenameSuccess", [this] { RenameSuccess(); });
    Expose<int>("RenameFailed", [this](int errorCode) { RenameFailed(errorCode); });
}

void RenameManager::Initialization() {
    ShowName("");
    ShowPrice();
    Open("Rename");
}

void RenameManager::UpdateInformation() {
    // Empty unless the keyboard has a text to hand over, so most calls end here.
    const auto typed = keyboard_.Take();
    if (!typed) return;
    // Only the fit is tested while typing; whether the name is well formed is asked on confirming.
    if (protocol::FitsInName(*typed)) {
        ShowName(*typed);
    } else {
        RefuseName();
    }
}

void RenameManager::Close() {
    keyboard_.Close();
    LobbyPage::Close();
}

void RenameManager::ShowName(std::string name) {
    typedName_ = std::move(name);
    SetName(GetObject(), "InputField/Name", typedName_, kTypedNameSize);
    SetShown(GetObject(), "InputField/TapToType", typedName_.empty());
}

void RenameManager::ShowPrice() {
    SetText(GetObject(), "Price/Text",
            hub_.gameSave.NameChanged ? std::to_string(kRenamePrice) : hub_.texts.Other("NameChange_Free"));
}

void RenameManager::SetConfirmEnabled(bool enabled) {
    SetUsable(GetObject(), "btn_RenameConfirm", enabled);
}

void RenameManager::RefuseName() {
    ShowName("");
    hub_.messages.Open({.text = hub_.texts.Message("TEXT_ERROR_NAMECHANGE")});
}

void RenameManager::Confirm() {
    if (protocol::IsWellFormedName(typedName_)) {
        hub_.messages.Open(Question());
    } else {
        RefuseName();
    }
}

// The order of the tests matters. An unchanged name is turned away before any price comes up, and
// the free change comes before the look at the diamonds, so a player without any can still use it.
// After that, 249 diamonds lead to the offer to go and get more, while 250 are enough.
Message RenameManager::Question() const {
    const record::GameSave& save = hub_.gameSave;
    const auto text = [this](const char* key) { return hub_.texts.Message(key); };
    if (typedName_ == save.PlayerName) return {.text = text("TEXT_ERROR_NAMECHANGESAME"), .kind = kSameName};
    if (!save.NameChanged)
        return {.text = text("TEXT_NOTICE_FREENAMECHANGE"),
                .buttons = {BTN_TEXT_NO, BTN_TEXT_YES},
                .kind = kFreeChange};
    // What is held back is the diamonds of a rename whose answer never came, and this one takes its place.
    if (save.Diamond < kRenamePrice)
        return {.text = text("TEXT_ERROR_DIAMOND"),
                .buttons = {BTN_TEXT_CLOSE, BTN_TEXT_GOLOOK},
                .kind = kCannotPayChange};
    return {.text = text("TEXT_NOTICE_NAMECHANGE"),
            .buttons = {BTN_TEXT_NO, BTN_TEXT_YES},
            .kind = kPaidChange,
            .rewards = kRenamePrice};
}

void RenameManager::Upload() {
    // A copy, since the field can be typed in again before the answer comes.
    sentName_ = typedName_;
    SetConfirmEnabled(false);
    // Noted before the request goes out, so that name and price are on record whenever the answer
    // arrives.
    hub_.grants.Expect(Grant::Rename, {{kSentName, sentName_},
                                       {kChargedDiamonds, hub_.gameSave.NameChanged ? kRenamePrice : 0}});
    hub_.Backend().UploadUserName(sentName_, GetObject(), "RenameSuccess", "RenameFailed");
}

void RenameManager::RenameSuccess() {
    // Read before `RecordRename` sets `NameChanged`; afterwards the first change would look like a
    // paid one.
    const int price = hub_.gameSave.NameChanged ? kRenamePrice : 0;
    hub_.grants.Settle(KeyOf(Grant::Rename), [&] { RecordRename(hub_, sentName_, price); });

    hub_.messages.Interrupt({.text = hub_.texts.Message("TEXT_NOTICE_NAMECHANGESUCCESS"), .kind = kChanged});
    hub_.screens.menu->UpdateText();
    // After the free change the label switches to the price.
    ShowPrice();
    SetConfirmEnabled(true);
}

void RenameManager::RenameFailed(int errorCode) {
    // With no answer the server may have taken the name, which it is asked.
    const bool unheard =
        errorCode == vintrel::ERROR_CODE_TIME_OUT || errorCode == vintrel::ERROR_CODE_ACCESS_FAILED;
    // Any other code is a real refusal, so the expected rename is dropped.
    if (unheard) {
        hub_.grants.Unheard(KeyOf(Grant::Rename));
    } else {
        hub_.grants.Forget(KeyOf(Grant::Rename));
    }
    const bool isTaken = errorCode == vintrel::ERROR_CODE_USER_NAME_DUPLICATE;
    hub_.messages.Interrupt(
        {.text = hub_.texts.Message(isTaken ? "TEXT_ERROR_SAMENAME" : "TEXT_ERROR_NAMECHANGEFAILED"),
         .kind = kChangeFailed});
    // Switched on again after every failure, so the player can try once more.
    SetConfirmEnabled(true);
}

}  // namespace game
