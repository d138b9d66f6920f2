#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "game/hub/states.h"

// The roles that screens play for the hub. A screen derives from its role, whose constructor enters it in
// `GameManager::screens`, and is registered with `types.Register<ItsClass>("ItsClass", hub)`.
namespace game {

class GameManager;
class ScrollList;
struct Message;

/// A component that belongs to the running game.
class GameComponent : public engine::Component {
public:
    explicit GameComponent(GameManager& hub) : hub_(hub) {}

protected:
    GameManager& hub_;
};

/// A lobby page. The flow loads its texture sets, asks the backend if the page needs that, and then calls
/// these in order. A screen with several pages finds the one to open in the hub (`currentDailyPage`…).
class LobbyScreen : public GameComponent {
public:
    LobbyScreen(GameManager& hub, CurrentScene screen);

    /// Shows and fills the page, and starts its entry clip.
    virtual void Initialization() = 0;
    /// Whether its entry or exit clip is playing. In `State::WaitingForUpgrade`: its upgrade clip.
    virtual bool IsPlaying() const = 0;
    /// Once per frame while it listens; for the quests and titles also during their entry clip.
    virtual void UpdateInformation() {}
    /// Starts its exit clip.
    virtual void Transition() = 0;
    /// Hides it. By now the next screen is the current one.
    virtual void Close() {}

    /// The back key: leaves a detail view for the page's own view and says so, or does nothing.
    virtual bool CloseDetails() { return false; }

    /// The list that a drag moves now, if there is one.
    virtual ScrollList* CurrentList() { return nullptr; }
    /// In every frame in which a finger holds or moves that list.
    virtual void OnDrag() {}
};

/// The quest page, which also counts the rewards for the menu's badge while it is hidden.
class QuestScreen : public LobbyScreen {
public:
    explicit QuestScreen(GameManager& hub);

    /// Recounts progress and sets the hub's `rewardCounts`.
    virtual void Reset() = 0;

    /// 1 while today's sign-in is still to be made, else 0.
    int tempSignInCounts = 0;
};

/// The store page. It reads the packs' prices from the hub's `store`.
class StoreScreen : public LobbyScreen {
public:
    explicit StoreScreen(GameManager& hub);

    /// Shows the subscription badge only to those who are not members. Called on any screen.
    virtual void VIPCheck() = 0;
    /// Refreshes the amounts on the packs, whose bonus a purchase has changed. Called on any screen.
    virtual void RewardUpdate() = 0;
    /// Changes between its lists without closing.
    virtual void SwitchPage(Page page) = 0;
};

/// The main menu with the bar of balances, and the mask that covers the way to and from the table.
/// When it wakes it sets the hub's `profileSprite`.
class MenuScreen : public GameComponent {
public:
    explicit MenuScreen(GameManager& hub);

    /// Shows and fills it, with its panels off screen.
    virtual void Initialization() = 0;
    /// One frame of the slide-in; sets `State::QuerySignIn` once the panels are in.
    virtual void MenuAnimation() = 0;
    /// Shows or hides its root object. Its clips run either way.
    virtual void SetVisible(bool visible) = 0;

    virtual void UpdateCurrency(bool isCoinAnimated, bool isDiamondAnimated) = 0;
    /// The name and the level.
    virtual void UpdateText() = 0;
    /// Starts a new day's counters if need be, and refreshes the badges.
    virtual void UpdateIcons() = 0;

    virtual void ButtonIn() = 0;
    virtual void ButtonOut() = 0;
    virtual void MaskIn() = 0;
    virtual void MaskOut() = 0;
    virtual void Idle() = 0;
    virtual void Stop() = 0;
    /// Whether that clip is playing; "" asks for any.
    virtual bool IsPlaying(std::string_view clipName) const = 0;
};

/// Draws whichever message `Messages` puts up. Nobody else calls it.
class MessageBoxView : public GameComponent {
public:
    explicit MessageBoxView(GameManager& hub);

    /// In place of what it shows; starts the message's countdown, if it has one.
    virtual void Show(const Message& message) = 0;
    /// Also ends the countdown.
    virtual void Hide() = 0;
};

/// Turns touches into actions. The flow calls at most one of the two in each frame.
class TouchRouter : public GameComponent {
public:
    explicit TouchRouter(GameManager& hub);

    virtual void TouchDetection() = 0;
    /// While a box shows or the lobby is not listening: only the box's buttons act.
    virtual void PopUpDetection() = 0;
};

/// The card table. For a change of language it exposes `kLanguageChanged`, like any other component.
class TableScreen : public GameComponent {
public:
    explicit TableScreen(GameManager& hub);

    /// Shows the table's root object.
    virtual void Activate() = 0;
    /// Seats new opponents and dresses the room.
    virtual void ColorCheck() = 0;
    /// Clears and hides the table.
    virtual void Deactivate() = 0;

    /// The query for opponents has answered: take the game-data service's random users, or none.
    virtual void SetOpponents(bool found) = 0;
    /// Takes the record's `GameSpeed`.
    virtual void SetSpeed() = 0;
    /// Hides the shade that lies over the table while the settings panel is open.
    virtual void HideMask() = 0;
    /// Shows the record's coins, which have changed from outside.
    virtual void UpdatePlayerCurrency() = 0;
};

/// The screen that settles and shows a game's result.
class GameOverScreen : public GameComponent {
public:
    explicit GameOverScreen(GameManager& hub);

    /// Settles the round that has just ended at the table.
    virtual void PreGameOver() = 0;
    /// The player's result of the last game; negative for a loss.
    virtual double PlayerScore() const = 0;
    /// The price per card of the last game.
    virtual double PricePerCard() const = 0;
    /// Shows the record's coins, which have changed from outside.
    virtual void UpdatePlayerCoin() = 0;
    /// Takes the offer of diamonds off the screen.
    virtual void HideGem() = 0;

    /// The next game is played for twice the last one's stake.
    bool hasAddedBet = false;
};

}  // namespace game
