/*
 * Runs the screen on which titles are bought one after another. `Initialization` chooses one of
 * three views from the hub's current upgrade page, and the ladder view makes its cards when it
 * first opens. The upgrade button compares the next price with the balance and puts the matching
 * `Question` to the player. `Awake` has tied a yes to each kind of question: the two offers buy,
 * and the two shortfalls lead to the daily page for the currency that is lacking. A purchase
 * changes the save first, then redraws from it, and writes it out last.
 */
#include "game/lobby/titles/titles_manager.h"

#include "game/hub/game_manager.h"
#include "game/hub/titles.h"
#include "game/hub/wallet.h"
#include "game/lobby/frame/card_row.h"
#include "game/lobby/frame/widgets.h"
#include "game/lobby/router/navigation.h"
#include "game/lobby/titles/coin_upgrade.h"
#include "game/lobby/titles/title_card.h"

namespace game {
namespace {

struct Question {
    const char* key;
    BoxKind kind;
};

// The four kinds must stay distinct, because `Awake` routes a yes by kind and `IsOffer` compares
// nothing else.
constexpr Question kTooFewDiamonds{"TEXT_ERROR_DIAMOND", BoxKind{0}};
constexpr Question kTooFewCoins{"TEXT_ERROR_COIN", BoxKind{1}};
constexpr Question kBuyWithCoins{"TEXT_NOTICE_COIN_UPGRADE", BoxKind{2}};
constexpr Question kBuyWithDiamonds{"TEXT_NOTICE_DIAMOND_UPGRADE", BoxKind{3}};

// Diamonds are looked at only when there is no coin price. A balance equal to the price is enough:
// 500 coins against a price of 500 gives `kBuyWithCoins`, and 499 gives `kTooFewCoins`.
Question QuestionFor(const TitlePrice& price, const GameManager& hub) {
    if (price.coins > 0) return hub.gameSave.Currency >= price.coins ? kBuyWithCoins : kTooFewCoins;
    return SpendableDiamonds(hub) >= price.diamonds ? kBuyWithDiamonds : kTooFewDiamonds;
}

bool IsOffer(const Question& question) {
    return question.kind == kBuyWithCoins.kind || question.kind == kBuyWithDiamonds.kind;
}

void Ask(GameManager& hub, const Question& question) {
    hub.messages.Open({.text = hub.texts.Message(question.key),
                       .buttons = {BTN_TEXT_NO, BTN_TEXT_YES},
                       .kind = question.kind});
}

/// Where the list rests with that title in the middle.
float PositionOf(int title) {
    // Title 2 rests at 0 and each later title one spacing further to the negative side, so title 5
    // rests at -3 spacings.
    return kCardSpacing * static_cast<float>(2 - title);
}

}  // namespace

TitlesManager::TitlesManager(GameManager& hub) : LobbyPage(hub, CurrentScene::Titles) {
    hub.titles_Manager = this;
}

void TitlesManager::Awake() {
    list_ = ScrollList(GetObject().Require("Ladder/List/Anchor"), {.far = PositionOf(record::kTitles)});
    upgrade_Anim_ = GetObject().Require<engine::Animation>("CoinUpgrade");
    AddCoinUpgrade(hub_, upgrade_Anim_->GetObject());

    TouchRoutes& routes = hub_.routes;
    routes.OnButton("btn_TitleUpgrade", [this] { OfferNextTitle(); });
    // Both offers can share one handler, since `BuyNextTitle` works out the price and its currency
    // again.
    for (const Question& offer : {kBuyWithCoins, kBuyWithDiamonds}) {
        routes.OnYes(CurrentScene::Titles, offer.kind, [this](const Message&) { BuyNextTitle(); });
    }
    routes.OnYes(CurrentScene::Titles, kTooFewCoins.kind,
                 [this](const Message&) { GoToDaily(hub_, Page::Coin); });
    routes.OnYes(CurrentScene::Titles, kTooFewDiamonds.kind,
                 [this](const Message&) { GoToDaily(hub_, Page::Diamond); });
}

void TitlesManager::Initialization() {
    upgradePage_ = hub_.currentUpgradePage;
    switch (upgradePage_) {
        case Page::Titles: return OpenLadder();
        case Page::CoinUpgrade:
            ShowOnly(GetObject(), "CoinUpgrade");
            ExchangeCheck(hub_, upgrade_Anim_->GetObject());
            return Open("CoinUpgrade");
        default: ShowOnly(GetObject(), "Main"); return Open("MainUpgrade");
    }
}

void TitlesManager::OpenLadder() {
    // Must be read before `SpawnCards` fills the anchor, as an empty anchor is the only sign of a
    // first showing.
    const bool isFirstTime = list_.Anchor().Children().empty();
    if (isFirstTime) SpawnCards(list_.Anchor(), "Title", record::kTitles);
    ShowOnly(GetObject(), "Ladder");
    list_.Reset();
    Reset();
    Open("Titles");
    // The first showing climbs the ladder from its foot; later ones turn the cards over in place.
    if (isFirstTime) return;

    Clips().Play("Titles_In_NotFirstTime");
    // `Reset` has just sent the list gliding to the next title; the jump puts it there at once, so
    // the cards flip in place.
    list_.JumpTo(list_.Goal());
    for (engine::Object* card : list_.Anchor().Children())
        card->Require<engine::Animation>("Face").Play("Titles_Flip");
}

void TitlesManager::Reset() {
    int title = 0;
    // The counter goes up before it is used, so the children must lie in title order, with title 1
    // first.
    for (engine::Object* card : list_.Anchor().Children()) DrawTitleCard(hub_, *card, ++title);
    list_.GlideTo(PositionOf(hub_.gameSave.CurrentTitle + 1));
}

bool TitlesManager::IsPlaying() const {
    return hub_.sceneState == State::WaitingForUpgrade ? upgrade_Anim_->IsPlaying() : LobbyPage::IsPlaying();
}

void TitlesManager::Close() {
    upgrade_Anim_->Finish();
    LobbyPage::Close();
}

void TitlesManager::OfferNextTitle() {
    Ask(hub_, QuestionFor(PriceOfTitle(hub_.texts, hub_.gameSave.CurrentTitle + 1), hub_));
}

void TitlesManager::BuyNextTitle() {
    record::GameSave& save = hub_.gameSave;
    // The balance may have changed since the question was asked.
    const Question question = QuestionFor(PriceOfTitle(hub_.texts, save.CurrentTitle + 1), hub_);
    // If the balance no longer suffices, the yes spends nothing and the player sees the shortfall
    // question instead.
    if (!IsOffer(question)) return Ask(hub_, question);

    // The title goes up before its price is read, so the price charged is the one just checked:
    // from title 3, the save moves to 4 and title 4 is paid for.
    const TitlePrice price = PriceOfTitle(hub_.texts, ++save.CurrentTitle);
    save.Currency -= price.coins;
    save.Diamond -= price.diamonds;
    Reset();
    hub_.screens.menu->UpdateCurrency(true, price.diamonds > 0);
    hub_.screens.menu->UpdateText();
    hub_.SaveGame();
}

}  // namespace game
