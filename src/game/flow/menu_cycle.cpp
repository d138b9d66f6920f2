/*
 * Runs the lobby menu as a chain of states, from the slide-in through the sign-in query and the
 * entry to listening, and then out again. StepMenu takes the step that belongs to hub.sceneState,
 * and waiting steps repeat until their condition is met. WaitingForCallBack has no step:
 * OnMessageCallBack leads from it to the wait for the buttons. The way out ends in StepTableRoad
 * for a game and in SwitchTo for any other screen.
 */
#include "game/flow/menu_cycle.h"

#include "game/flow/left_over_grants.h"
#include "game/flow/table_road.h"
#include "game/hub/advertisements.h"
#include "game/hub/game_manager.h"
#include "game/hub/screens.h"
#include "record/amount_text.h"
#include "vintrel/vintrel.h"
#include "vintrel/vintrel_gamble.h"

namespace game {
namespace {

void SlideIn(GameManager& hub, MenuScreen& menu) {
    hub.sceneState = State::WaitingForMenuAnimation;
    hub.LoadingAnimation(true);
    hub.sounds.LobbyMusic().Play();
    menu.Initialization();
}

void QuerySignIn(GameManager& hub) {
    // Without a network no answer could be awaited, so the menu is entered without the query.
    if (!hub.Backend().HasNetwork()) {
        hub.sceneState = State::Initialization;
        return;
    }
    // Set before the query goes out, so that an answer given at once does not have its state
    // overwritten.
    hub.sceneState = State::WaitingForSignIn;
    QuerySignIns(hub, hub.AnswerTo("RequestSignInSuccess"));
}

void Enter(GameManager& hub, MenuScreen& menu) {
    // Must be set before the host is asked for its message, as OnMessageCallBack drops one that
    // arrives in any other state.
    hub.sceneState = State::WaitingForCallBack;
    hub.canTouch = false;
    hub.LoadingAnimation(false);
    menu.UpdateCurrency(false, false);
    menu.UpdateText();
    menu.ButtonIn();
    menu.UpdateIcons();
    hub.Backend().GetLobbyPopupMessage(hub.gameManager_Obj, "OnMessageCallBack", hub.hasPlayed);
    menu.StartRoutine(WelcomeDoubleCoinOffer(hub));
}

void AwaitButtons(GameManager& hub, MenuScreen& menu) {
    Fade(hub.sounds.LobbyMusic(), hub.sounds.MusicVolume());
    if (menu.IsPlaying("")) return;

    // Touch has been off since Enter and comes back in the same step that begins Listening.
    hub.canTouch = true;
    menu.Idle();
    hub.sceneState = State::Listening;
}

void Listen(GameManager& hub) {
    // The buttons can be in before the music is, and it must not stay short of the chosen volume.
    Fade(hub.sounds.LobbyMusic(), hub.sounds.MusicVolume());
}

void Leave(GameManager& hub, MenuScreen& menu) {
    menu.ButtonOut();
    hub.sceneState = State::ClosingUp;
}

void CloseUp(GameManager& hub, MenuScreen& menu) {
    if (menu.IsPlaying("Menu_Button_Out")) return;
    // On the way to a table the state stays ClosingUp, so each further call comes through here to
    // StepTableRoad again; the menu is neither stopped nor switched away from here.
    if (hub.destinationScene == CurrentScene::Gameplay) return StepTableRoad(hub);

    menu.Stop();
    hub.SwitchTo(hub.destinationScene);
}

/// The store's offer of the next pack, worded for the bonus that it would bring.
Message PurchaseOffer(const GameManager& hub) {
    const record::GameSave& save = hub.gameSave;
    // This wording stands unless buyTime is kNeverBought or 0, either of which replaces the text
    // and the kind together.
    Message offer{.text = hub.texts.Other("IAB_Message_3"), .kind = BoxKind::PurchaseOffer};
    if (save.buyTime == record::kNeverBought)
        offer = {.text = hub.texts.Other("IAB_Message_1"), .kind = BoxKind::FirstPurchaseOffer};
    if (save.buyTime == 0)
        offer = {.text = hub.texts.Other("IAB_Message_2"), .kind = BoxKind::DailyPurchaseOffer};

    const int diamonds = record::kDiamondPacks.at(record::OfferedPack(save)).diamonds;
    // Both placeholders take the pack's count without the bonus; only [total] includes it.
    for (const char* placeholder : {"[pile]", "[pouch]"})
        offer.text = Fill(offer.text, placeholder, record::GroupedNumber(diamonds));
    offer.text =
        Fill(offer.text, "[total]", record::GroupedNumber(record::WithPurchaseBonus(save, diamonds)));
    return offer;
}

}  // namespace

void StepMenu(GameManager& hub) {
    MenuScreen& menu = *hub.screens.menu;
    switch (hub.sceneState) {
        case State::Reset: return SlideIn(hub, menu);
        case State::WaitingForMenuAnimation: return menu.MenuAnimation();
        case State::QuerySignIn: return QuerySignIn(hub);
        case State::Initialization: return Enter(hub, menu);
        case State::WaitingForAnimation: return AwaitButtons(hub, menu);
        case State::Listening: return Listen(hub);
        case State::Transition: return Leave(hub, menu);
        case State::ClosingUp: return CloseUp(hub, menu);
        case State::EnteringGamePlay: return StepTableRoad(hub);
        default: return;
    }
}

void OnMessageCallBack(GameManager& hub, const std::vector<std::string>& fields) {
    // The order in which the host sends the fields. kFields is their number, so a message needs at
    // least four, and further ones are ignored.
    enum Field : size_t { kText, kRightLabel, kLeftLabel, kMarker, kFields };
    if (!hub.IsAt(CurrentScene::Menu, State::WaitingForCallBack)) return;

    // A box holds the state still, so the menu goes on however the box is closed.
    hub.sceneState = State::WaitingForAnimation;
    // The state has already moved on, so a message that is too short costs only its box.
    if (fields.size() < kFields) return;

    const bool isPurchase = fields[kMarker] == "purchaseDiscount";
    Message message =
        isPurchase ? PurchaseOffer(hub) : Message{.text = fields[kText], .kind = BoxKind::LobbyMessage};
    // The host sends the right label first, while the box takes the left one first. A purchase
    // offer keeps these labels too, though its text is not the host's.
    message.buttons = {fields[kLeftLabel], fields[kRightLabel]};
    // Any answer but No accepts. The hub is captured by reference and so must outlive the box.
    hub.messages.Interrupt(std::move(message), [&hub, isPurchase](Answer answer) {
        if (answer == Answer::No) return;
        if (isPurchase) return hub.store.PurchaseCheck();
        AcceptHostOffer(hub);
    });
}

}  // namespace game
