/*
 * Lets the player pick a room from up to three neighbouring cards and leads on to the table.
 * Opening the page derives the middle room from the player's coins and draws the cards around it.
 * A tap replaces that room with the tapped one and ends in a coin notice, a question about the
 * rules or the game itself. The answers arrive later through the touch routes, so the choice waits
 * in currentLevel_ until then.
 */
#include "game/lobby/level_manager.h"

#include "engine/storage/settings.h"
#include "game/hub/game_manager.h"
#include "game/lobby/frame/widgets.h"
#include "game/lobby/router/navigation.h"
#include "record/amount_text.h"
#include "record/rooms.h"

namespace game {
namespace {

constexpr BoxKind kTooFewCoins{1};
constexpr BoxKind kKnowsTheRules{5};
/// The stored setting that is true until the player has been asked about the rules.
constexpr const char* kTutorialKey = "Tutorial";

}  // namespace

LevelManager::LevelManager(GameManager& hub) : LobbyPage(hub, CurrentScene::Level) {
    hub.level_Manager = this;
}

void LevelManager::Awake() {
    engine::Object& anchor = GetObject().Require("Anchor");
    cards_ = {anchor.Require("Below/Room"), anchor.Require("Current/Room"), anchor.Require("Above/Room")};

    TouchRoutes& routes = hub_.routes;
    routes.SetLook("btn_Level", ParentLook());
    // The room is read from the name of the button's parent, which ShowRoom sets to the number;
    // std::stoi would throw on a name without one.
    routes.OnButton("btn_Level",
                    [this](engine::Object& button) { TakeSeat(std::stoi(button.Parent()->Name())); });
    routes.OnYes(CurrentScene::Level, kKnowsTheRules, [this](const Message&) { GoToTable(); });
    routes.OnNo(CurrentScene::Level, kKnowsTheRules, [this](const Message&) { ReadRulesFirst(); });
    // The box about too few coins has no route of its own, so its yes is answered here.
    routes.OnYes(CurrentScene::Level, kAnyKind, [this](const Message&) { GoToDaily(hub_, Page::Coin); });
}

void LevelManager::Initialization() {
    currentLevel_ = record::CurrentLevel(hub_.gameSave.Currency);
    DisplayLevel();
    Open("Level");
}

void LevelManager::DisplayLevel() {
    // A current room of 5 puts 4, 5 and 6 on the cards. For room 1 the left card gets 0, which
    // ShowRoom hides.
    int room = currentLevel_ - 1;
    for (const auto& card : cards_) ShowRoom(*card, room++);

    // In the first and the last room only two cards show, and they share the middle.
    const auto x = [](const engine::Object& card) {
        return card.ActiveSelf() ? card.Parent()->LocalPosition().x : 0;
    };
    // With outer cards at -4 and 4 the sum is 0 and nothing moves. With the left one hidden the
    // sum is 4, and the shift of -2 leaves the other two at -2 and 2.
    GetObject().Require("Anchor").SetOffset({-(x(*cards_.front()) + x(*cards_.back())) / 2, 0, 0});
}

void LevelManager::ShowRoom(engine::Object& card, int room) {
    const bool exists = room >= 1 && room <= record::kRooms;
    card.SetActive(exists);
    if (!exists) return;

    card.SetName(std::to_string(room));
    SetText(card, "Title/Text", Fill(hub_.texts.Other("Section"), "%", card.Name()));
    SetText(card, "Texts/Price", record::CurrencyType(record::Room(room).price));
    SetText(card, "Texts/Condition", record::CurrencyType(record::Room(room).condition));
}

void LevelManager::TakeSeat(int room) {
    currentLevel_ = room;
    engine::Settings& settings = GetEngine().GetSettings();
    // A room's own minimum is asked for only between games.
    if (hub_.gameSave.Currency < record::Room(1).condition) {
        hub_.messages.Open({.text = hub_.texts.Message("TEXT_ERROR_COIN"),
                            .buttons = {BTN_TEXT_CLOSE, BTN_TEXT_GOLOOK},
                            .kind = kTooFewCoins});
    } else if (settings.GetBool(kTutorialKey, true)) {
        // Cleared before the answer is known, so the question comes only once, whichever button is
        // pressed.
        settings.SetBool(kTutorialKey, false);
        hub_.messages.Open({.text = hub_.texts.Message("TEXT_NOTICE_TUTORIAL"),
                            .buttons = {BTN_TEXT_NO, BTN_TEXT_YES},
                            .kind = kKnowsTheRules});
    } else {
        GoToTable();
    }
}

void LevelManager::GoToTable() {
    hub_.currentLevel = currentLevel_;
    hub_.SceneTransition(CurrentScene::Gameplay);
}

void LevelManager::ReadRulesFirst() {
    hub_.currentLevel = currentLevel_;
    hub_.enteredFromLevel = true;
    GoToDaily(hub_, Page::All);
}

}  // namespace game
