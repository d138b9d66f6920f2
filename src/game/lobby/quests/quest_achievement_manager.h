#pragma once

#include <array>

#include "game/lobby/frame/lobby_page.h"
#include "game/lobby/quests/quest_book.h"

namespace game {

/// The quest screen: a front page, and the lists of daily quests and of achievements with their claims.
class QuestAchievementManager final : public LobbyPage<QuestScreen> {
public:
    explicit QuestAchievementManager(GameManager& hub);

    void Initialization() override;
    void Close() override;
    void Reset() override;
    ScrollList* CurrentList() override { return shown_ ? &shown_->list : nullptr; }

private:
    /// A book and its cards, which are made when they first show.
    struct CardPage {
        Page page;
        QuestBook book;
        ScrollList list;
    };

    void Awake() override;

    void PageInit(CardPage& page);
    /// Lowers the claimed levels that the counters do not bear out, and counts the cards with a reward.
    int LimitCheck(const QuestBook& book);
    void Claim(engine::Object& card);
    void Pay(int reward);

    std::array<CardPage, 2> pages_{{{Page::Daily, DailyQuests()}, {Page::Achievement, Achievements()}}};
    /// Null on the front page.
    CardPage* shown_ = nullptr;
};

}  // namespace game
