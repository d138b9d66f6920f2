#pragma once

#include <string>

#include "vintrel/gamble/answer_target.h"

namespace vintrel {

class DataPack;
class GambleRequests;

/// What other players see of this one. A number of -1 and an empty frame are left out.
struct Standing {
    int level = -1;  ///< The title level.
    double coin = -1;
    int diamond = -1;
    int title = -1;
    int plays = -1;
    int wins = -1;
    std::string headFrame;
    int coin_Level = -1;
};

/// The game's login, its uploads and its receipts.
class GambleAccount {
public:
    /// Checks the version, registers, signs in and binds or loads. A known player succeeds offline.
    void Login(AnswerTarget target);
    /// Uploads the client's record with the standing. Uploads arrive in the order they were made.
    void UploadGambleData(AnswerTarget target, const Standing& standing);
    void VerifyPurchase(const std::string& payload, const std::string& signature, AnswerTarget target);

protected:
    explicit GambleAccount(GambleRequests& requests) : requests_(requests) {}

private:
    void checkVersion(DataPack& pack);
    void SuggestUpdate(DataPack& pack);
    void initServerData(DataPack& pack);
    void onInitServerSuccess(DataPack& pack);

    GambleRequests& requests_;
};

}  // namespace vintrel
