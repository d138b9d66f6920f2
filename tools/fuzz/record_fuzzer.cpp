// Input: the stored text of a player's record.

#include "fuzzer.h"
#include "record/amount_text.h"
#include "record/currencies.h"
#include "record/history.h"
#include "record/progress.h"
#include "record/purchases.h"
#include "record/save_text.h"

namespace {

// A fixed time, so that an input gives the same result in every run.
constexpr record::Timestamp kNow = 1'800'000'000;

// Most results are dropped: the calls are made for the crashes and exceptions that a strange
// record may cause in them.
void ReadAndPlayOn(record::GameSave& save) {
    using namespace record;
    const std::vector<GameHistory> history = ReadHistory(save);
    for (const GameHistory& game : history) {
        ReturnTimestamp(game.Date);
        CurrencyType(game.Result);
    }
    RecentWinRate(history);
    LifetimeWinRate(save);
    CoinMilestones(save.History_Max_Coin, save.Currency);
    GroupedNumber(save.Achievement_Coin);

    ExpireItems(save, kNow);
    // The checked access turns an offered pack outside the table into an exception, and so into a
    // finding.
    WithPurchaseBonus(save, kDiamondPacks.at(OfferedPack(save)).diamonds);
    AddToHistory(save, {kNow, true, 1});
    GainExperience(save);
    for (int deed = 0; deed <= static_cast<int>(Achievement::LastIsStraight); ++deed)
        CountProgress(save, static_cast<Achievement>(deed), 1);
}

}  // namespace

void fuzz::Try(std::string_view input) {
    std::optional<record::GameSave> save = record::DecodeSave(input);
    if (!save) return;
    Check(save->Currency >= 0 && save->Currency <= record::kCoinLimit, "the coins are out of range");
    Check(save->Diamond >= 0, "the diamonds are negative");
    ReadAndPlayOn(*save);
    // Compares the record as ReadAndPlayOn left it, not as it was read. A refusal to decode it
    // again also counts as a difference.
    Check(record::DecodeSave(record::EncodeSave(*save)) == save, "saving and loading changed the record");
}
