#pragma once

#include <string>
#include <vector>

#include "vintrel/listen_pack.h"

namespace vintrel {

class Pipeline;

/// The backend's plain rankings, its data on other users and its mission wall.
/// Every failure method gets an `int` error code.
class Community {
public:
    struct Ranking {
        struct Order {
            std::string gameID;
            std::string name;
            int value = 0;
        };

        struct Rank {
            /// The player's own place.
            int rank = 0;
            std::vector<Order> order;
        };

        Rank score;
        Rank diamond;
        Rank coin;
        Rank level;
    };

    struct Mission {
        std::string id;
        std::string name;
        std::string description;
        std::string iconUrl;
        std::string downloadID;
        int prize = 0;
    };

    /// Answers the new `Ranking`.
    void QueryRanking(const Listener& listener, std::string onSuccess, std::string onFailed);
    const Ranking& GetRanking() const { return ranking_; }

    /// Answers the server's data on those users as a `std::string`.
    void QueryScore(const std::vector<std::string>& ids, const Listener& listener, std::string onSuccess,
                    std::string onFailed);

    /// Answers the new `std::vector<Mission>`.
    void LoadMissionWall(const Listener& listener, std::string onSuccess, std::string onFailed);
    const std::vector<Mission>& GetMissionWall() const { return missions_; }
    /// Answers the prize as an `int`.
    void CompleteMission(const std::string& missionId, const Listener& listener, std::string onSuccess,
                         std::string onFailed);

protected:
    explicit Community(Pipeline& pipeline) : pipeline_(pipeline) {}

private:
    Pipeline& pipeline_;
    Ranking ranking_;
    std::vector<Mission> missions_;
};

}  // namespace vintrel
