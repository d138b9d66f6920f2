#pragma once

#include <string>
#include <vector>

#include "vintrel/gamble/answer_target.h"

namespace vintrel {

class GambleRequests;
class Table;

/// An invited friend, or a random user, who has only a name, picture, title level and frame.
struct Friend {
    std::string name;
    /// Empty when there is no picture.
    std::string imageURL;
    double coin = 0;
    int title = 0;
    int titleLevel = 0;
    int plays = 0;
    int wins = 0;
    int coin_Level = 0;
    std::string headFrame;
};

Friend ReadFriend(const Table& row);

/// The rankings and the random opponents; each is empty until an answer of this run has filled it.
class Players {
public:
    struct Ranking {
        struct Data {
            int uid = 0;
            std::string name;
            /// Empty when there is no picture.
            std::string imageURL;
            int title = 0;
            int titleLevel = 0;
            double value = 0;
            int playCount = 0;
            int winCount = 0;
            double coin = 0;
            int coin_Level = 0;
            std::string headFrame;
            int totalLevel = 0;
            std::string country;
        };

        int myRanking = 0;
        double myValue = 0;
        std::vector<Data> rankingDatas;
    };

    void QueryGambleRanking(AnswerTarget target);
    const Ranking& RankingWin() const { return winRanking_; }
    const Ranking& RankingPlay() const { return playRanking_; }
    const Ranking& RankingCoin() const { return coinRanking_; }
    const Ranking& RankingDiamond() const { return diamondRanking_; }
    /// No answer fills this one.
    Ranking RankingTotalLevel() const { return {}; }

    void QueryRandomUser(AnswerTarget target);
    /// There may be fewer than a table has seats.
    const std::vector<Friend>& GetRandomUsers() const { return randomUsers_; }

protected:
    explicit Players(GambleRequests& requests) : requests_(requests) {}

private:
    GambleRequests& requests_;
    Ranking winRanking_;
    Ranking playRanking_;
    Ranking coinRanking_;
    Ranking diamondRanking_;
    std::vector<Friend> randomUsers_;
};

}  // namespace vintrel
