/*
 * Runs the card table by handing each call to the piece that does the work. Awake builds the
 * pieces, so it must come before the calls that use them. ColorCheck seats the opponents and
 * dresses the room; DrawCards then clears the table and starts a routine that deals over several
 * frames and ends by setting State::Playing. From there PlayCards advances the turns and the
 * detection methods pass on input, while the hub's scene state tells the rest of the game where
 * the table stands.
 */
#include "game/table/game_play_manager.h"

#include "game/hub/advertisements.h"
#include "game/hub/game_manager.h"
#include "game/table/bet_banner.h"
#include "game/table/card_table.h"
#include "game/table/deal.h"
#include "game/table/decor.h"
#include "game/table/hand_input.h"
#include "game/table/opponents.h"
#include "game/table/player_turn.h"
#include "game/table/shouts.h"
#include "game/table/shuffler.h"
#include "game/table/turn_driver.h"
#include "vintrel/vintrel_gamble.h"

namespace game {

using rules::HandOrder;

// Members are built in the order they are declared, and later ones keep references to earlier
// ones: the hand needs the table's South seat, the player needs table, hand and buttons, and the
// input needs nearly all of them. Moving a member above one that it uses would hand it an object
// not yet built.
struct GamePlayManager::Pieces {
    Pieces(GameManager& hub, engine::Object& root) : hub(hub), root(root) {}

    GameManager& hub;
    engine::Object& root;
    TableMask mask{root};
    engine::AudioSource& music = root.Require<engine::AudioSource>("../Music");
    Decor decor{root.Require("Room")};
    BetBanner betBanner{root.Require("TopLeft/Bet")};
    CardTable table{hub, root};
    Shuffler shuffler{hub};
    Opponents opponents{hub, table};
    HandView hand{table.SeatAt(HandOrder::South), root.Require("Bottom/NoHand")};
    TableButtons buttons{hub, root};
    PlayerTurn player{table, hand, buttons};
    HandInput input{hub, table, hand, buttons, player, mask};
    TurnDriver driver{hub, table, player};
};

GamePlayManager::GamePlayManager(GameManager& hub) : TableScreen(hub) {
    hub.gamePlay_Manager = this;
}

// Defined here because the unique_ptr can only delete Pieces where its full definition is known.
GamePlayManager::~GamePlayManager() = default;

void GamePlayManager::Awake() {
    pieces_ = std::make_unique<Pieces>(hub_, GetObject().Require("GamePlay"));
    hub_.sounds.AddMusicSource(Music());
    Expose(kLanguageChanged, [this] { LanguageSetting(); });
    hub_.routes.OnButton("btn_Setting", [this] { CloseSettings(); });
    hub_.routes.OnYes(CurrentScene::Gameplay, kAnyKind, [this](const Message&) { Leave(); });
    hub_.routes.OnYes(CurrentScene::Gameplay, BoxKind::LobbyMessage, [this](const Message&) {
        AcceptHostOffer(hub_);
        Leave();
    });
}

void GamePlayManager::CloseSettings() {
    // HandInput opens the settings from a button of this same name, so a press counts as closing
    // only in State::Listening.
    if (!hub_.IsAt(CurrentScene::Gameplay, State::Listening)) return;
    HideMask();
    hub_.sceneState = State::TransitionSetting;
}

// A round that is left settles nothing.
void GamePlayManager::Leave() {
    // The raised stake is forgotten along with its count; otherwise DrawCards would show the bet
    // banner again at the next table. The game-over screen may not exist.
    if (hub_.screens.gameOver) hub_.screens.gameOver->hasAddedBet = false;
    currentBetCounts = 0;
    hub_.sceneState = State::LeavingGamePlay;
}

void GamePlayManager::Update() {
    pieces_->opponents.ShowArrivedPictures();
}

void GamePlayManager::LanguageSetting() {
    pieces_->betBanner.LanguageSetting(hub_.language_Type);
    pieces_->buttons.bar.LanguageSetting();
}

void GamePlayManager::Activate() {
    PreloadCards(GetEngine());
    PreloadShouts(GetEngine());
    pieces_->root.SetActive(true);
}

void GamePlayManager::ColorCheck() {
    hub_.hasPlayed = true;
    Clear();
    // Seating draws new balances for the computer seats, so the plates can show their coins only
    // after it.
    pieces_->opponents.SeatEverybody(cpu_Infos_);
    pieces_->decor.Dress(hub_.currentLevel);
    UpdatePlayerCurrency();
    SetSpeed();
}

void GamePlayManager::Deactivate() {
    // A deal still under way has to stop first, or it would go on filling the cleared table and
    // then set State::Playing.
    StopAllRoutines();
    Clear();
    pieces_->root.SetActive(false);
}

void GamePlayManager::Clear() {
    pieces_->table.Clear();
    pieces_->player.Clear();
    pieces_->driver.Clear();
    HideMask();
    HideBetBanner();
    LanguageSetting();
}

void GamePlayManager::SetOpponents(bool found) {
    cpu_Infos_.clear();
    // When nobody was found the list stays empty, and Opponents invents a person for every
    // computer seat.
    if (found) cpu_Infos_ = hub_.Gamble().GetRandomUsers();
}

void GamePlayManager::SetSpeed() {
    pieces_->driver.SetSpeed(hub_.gameSave.GameSpeed);
}

void GamePlayManager::UpdatePlayerCurrency() {
    SeatAt(HandOrder::South).plate.ShowCoins(hub_.gameSave.Currency);
    for (const HandOrder order : rules::kComputerSeats) SeatAt(order).plate.ShowCoins(SeatAt(order).currency);
}

// Deals another round to the people already seated; only ColorCheck changes the opponents. The
// player's plate is filled again, since the record may have changed since the last deal.
void GamePlayManager::DrawCards() {
    hub_.hasPlayed = true;
    StopAllRoutines();
    Clear();
    ShowPlayer(hub_, SeatAt(HandOrder::South).plate);
    UpdatePlayerCurrency();
    // Clear has just hidden the banner, so it has to be shown again after it, for a raised stake
    // only.
    if (hub_.screens.gameOver && hub_.screens.gameOver->hasAddedBet)
        pieces_->betBanner.Show(currentBetCounts);
    StartRoutine(DealAndBegin());
}

engine::Routine GamePlayManager::DealAndBegin() {
    // The hands are copied into the routine, where they last until the deal is over, so the
    // arrangement can be dropped at once and serves for one deal only.
    const Hands hands = arranged_ ? *arranged_ : pieces_->shuffler.ShuffleHands();
    arranged_.reset();
    co_await Deal(hub_, pieces_->table, pieces_->root.Require("Centre/Deck"), hands);
    pieces_->hand.SortPlayerCards();
    // The round begins only when the cards have been dealt, and the state changes last, so that
    // nobody plays before the table has its round.
    pieces_->table.Begin(hands);
    hub_.sceneState = State::Playing;
}

void GamePlayManager::PlayCards() {
    pieces_->driver.PlayCards();
}

void GamePlayManager::TouchDetection() {
    pieces_->input.TouchDetection();
}

void GamePlayManager::MouseDetection() {
    pieces_->input.MouseDetection();
}

bool GamePlayManager::IsPlaying() const {
    return pieces_->table.IsAnimating();
}

const rules::Round& GamePlayManager::CurrentRound() const {
    return pieces_->table.Round();
}

Seat& GamePlayManager::SeatAt(HandOrder order) {
    return pieces_->table.SeatAt(order);
}

void GamePlayManager::ArrangeNextDeal(const Hands& hands) {
    // A second arrangement before the next deal replaces the first.
    arranged_ = hands;
}

engine::AudioSource& GamePlayManager::Music() const {
    return pieces_->music;
}

void GamePlayManager::ShowMask() {
    pieces_->mask.Show();
}

void GamePlayManager::HideMask() {
    pieces_->mask.Hide();
}

void GamePlayManager::HideBetBanner() {
    pieces_->betBanner.Hide();
}

}  // namespace game
