#pragma once

#include <string>

#include "game/hub/messages.h"
#include "game/lobby/frame/card_row.h"

namespace game {

class GameManager;

/// The store's questions, whose Yes confirms the choice made on the page that shows.
inline constexpr BoxKind kExchange{1};
inline constexpr BoxKind kBuyFrame{2};
/// Its Yes leads to the ways of earning diamonds.
inline constexpr BoxKind kTooFewDiamonds{0};

/// One of the store's lists of cards. As it stands it serves the front page, whose cards never change.
class StorePage {
public:
    StorePage(GameManager& hub, engine::Object& root, ScrollOptions options);
    virtual ~StorePage() = default;
    StorePage(const StorePage&) = delete;
    StorePage& operator=(const StorePage&) = delete;

    engine::Object& Root() const { return *root_; }
    ScrollList& List() { return list_; }

    /// Writes on the cards what they offer now.
    virtual void Refresh() {}
    /// Once per frame while it shows.
    virtual void Update() { list_.Update(); }
    /// The button of that card was tapped.
    virtual void Choose(const std::string& /*card*/) {}
    /// The player said Yes to the question that `Choose` asked.
    virtual void Confirm() {}

protected:
    engine::Object& Card(const std::string& name) const { return list_.Anchor().Require(name); }
    /// Asks whether to spend the question's `rewards` in diamonds, or says that there are too few.
    void AskToSpend(Message question) const;
    /// Whether the diamonds are there to be spent; if not it says so, and Yes leads to the ways of earning.
    /// The balance may have changed since the question was asked.
    bool Affords(int diamonds) const;

    GameManager& hub_;

private:
    void SayTooFew() const;

    engine::Handle<engine::Object> root_;
    ScrollList list_;
};

}  // namespace game
