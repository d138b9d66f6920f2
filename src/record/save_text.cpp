/*
 * Converts a GameSave to JSON text and back. Both directions pass through ForEachScalar, which
 * pairs each key with its field once, while a writer or reader visitor decides which way the value
 * moves; the history ring and the frame lists are handled apart. Loading fills the fields first
 * and clamps them last, so values out of range in a stored record do not reach the code that uses
 * them as indexes or levels.
 */
#include "record/save_text.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "record/converters.h"
#include "record/counters.h"
#include "record/currencies.h"
#include "record/purchases.h"

namespace record {
namespace {

using nlohmann::json;

/// Calls `visit(key, field)` for every stored field that is not a list.
template <typename Save, typename Visitor>
void ForEachScalar(Save& save, Visitor visit) {
    // The key strings are the stored format, so changing one cuts existing records off from that
    // field. A new scalar field needs a line here to be both saved and loaded.
    visit("PlayerName", save.PlayerName);
    visit("Currency", save.Currency);
    visit("Diamond", save.Diamond);
    visit("CurrentTitle", save.CurrentTitle);
    visit("CurrentTitleLevel", save.CurrentTitleLevel);
    visit("CurrentTitleLevelExp", save.CurrentTitleLevelExp);
    visit("CurrentAvatarFrame", save.CurrentAvatarFrame);
    visit("CurrencyLevel", save.CurrencyLevel);
    visit("lastPurchase", save.lastPurchase);
    visit("IsFirstTime", save.IsFirstTime);
    visit("NameChanged", save.NameChanged);
    visit("HasAskDoubleCoin", save.HasAskDoubleCoin);
    visit("History_Max_Coin", save.History_Max_Coin);
    visit("GameSpeed", save.GameSpeed);
    visit("Level_5_Unlocked", save.Level_5_Unlocked);
    visit("Level_6_Unlocked", save.Level_6_Unlocked);
    visit("Level_7_Unlocked", save.Level_7_Unlocked);
    visit("Level_8_Unlocked", save.Level_8_Unlocked);
    visit("Level_9_Unlocked", save.Level_9_Unlocked);
    visit("Level_10_Unlocked", save.Level_10_Unlocked);
    visit("dailyTime", save.dailyTime);
    visit("expDoubleTime", save.expDoubleTime);
    visit("removeCommision", save.removeCommision);
    visit("removeAds", save.removeAds);
    visit("forceBet", save.forceBet);
    visit("buyTime", save.buyTime);
    visit("vipExpirationDate", save.vipExpirationDate);
    visit("hasMissionWalled", save.hasMissionWalled);
    visit("historyCounts", save.historyCounts);
    visit("historyIndex", save.historyIndex);

    // Count and level come from the same row: "Daily_Win" also yields "Daily_Win_Level".
    for (const auto counters : {DailyCounters(), LifetimeCounters()}) {
        for (const Counter& counter : counters) {
            const std::string key(counter.key);
            std::visit([&](auto count) { visit(key, save.*count); }, counter.count);
            visit(key + "_Level", save.*counter.level);
        }
    }
}

struct FieldWriter {
    json& table;

    // Doubles take this overload and go through StoredNumber; the generic one below assigns the
    // other types to the JSON value directly.
    void operator()(const std::string& key, double field) const { table[key] = StoredNumber(field); }
    void operator()(const std::string& key, const auto& field) const { table[key] = field; }
};

// Each overload passes the field's present value as the fallback, which is how a missing key
// leaves the field unchanged. Overloading on the field's type picks the matching loader.
struct FieldReader {
    const json& table;

    using Key = std::string_view;
    void operator()(Key key, std::string& field) const { field = LoadString(Member(table, key), field); }
    void operator()(Key key, double& field) const { field = LoadDouble(Member(table, key), field); }
    void operator()(Key key, int& field) const { field = LoadInt(Member(table, key), field); }
    void operator()(Key key, Timestamp& field) const { field = LoadLong(Member(table, key), field); }
    void operator()(Key key, bool& field) const { field = LoadBool(Member(table, key), field); }
};

/// An element of a list, which may also be stored as an object keyed "0", "1" and so on.
const json& Element(const json& list, size_t index) {
    if (list.is_array() && index < list.size()) return list[index];
    return Member(list, std::to_string(index));
}

// The slot's position is kept, because historyIndex refers to it.
void LoadHistory(const json& slots, GameSave& save) {
    for (size_t i = 0; i < save.gameHistory.size(); ++i)
        save.gameHistory[i] = LoadString(Element(slots, i), save.gameHistory[i]);
}

// Frames are only added through UnlockFrame, so those already in the save stay, and an id found
// both as a flag and in the list is entered once.
void LoadFrames(const json& table, GameSave& save) {
    // Records of version 0 hold a flag for each frame of the table in place of the list.
    const json& flags = Member(table, "avatarFrames");
    for (size_t i = 0; i < save.avatarFrames.size(); ++i)
        if (LoadBool(Member(Element(flags, i), "unlocked"), false))
            UnlockFrame(save, save.avatarFrames[i].id);

    const json& ids = Member(table, "avatarList");
    // The size works for both forms of the list: an object with the keys "0" to "2" has size 3,
    // and Element then looks up each index as a key.
    for (size_t i = 0; i < ids.size(); ++i)
        if (const std::string id = LoadString(Element(ids, i), ""); !id.empty()) UnlockFrame(save, id);
}

void BringIntoRange(GameSave& save) {
    const auto hold = [](int& field, int low, int high) { field = std::clamp(field, low, high); };
    hold(save.CurrentTitle, 1, kTitles);
    hold(save.CurrentTitleLevel, 1, kTopTitleLevel);
    hold(save.CurrencyLevel, 1, kTopCoinLevel);
    hold(save.historyCounts, 0, kHistorySlots);
    // The history code steps back from this index modulo the ring size. With 0 and the greatest
    // age, 49, it gets (0 - 1 - 49 + 50) % 50 = 0; a negative index could give a negative slot.
    hold(save.historyIndex, 0, kHistorySlots);
    for (const Counter& counter : DailyCounters()) hold(save.*counter.level, 0, kQuestLevels);
    for (const Counter& counter : LifetimeCounters()) hold(save.*counter.level, 0, kAchievementLevels);

    // An index outside the packs becomes 0, the first pack.
    save.lastPurchase = OfferedPack(save);
    // Adding 0 applies the currency limits: a negative balance or one that is not a number becomes
    // 0, and a larger one stops at kCoinLimit.
    save.Currency = AddCurrency(save.Currency, 0);
    save.Diamond = std::max(save.Diamond, 0);
}

}  // namespace

json ToHashtable(const GameSave& save) {
    json table;
    ForEachScalar(save, FieldWriter{table});
    table["avatarList"] = save.avatarList;
    json& slots = table["gameHistory"];
    // Empty slots are written as null rather than skipped, so that later games keep their
    // positions in the ring.
    for (const std::string& slot : save.gameHistory) slots.push_back(slot.empty() ? json() : json(slot));
    return table;
}

void LoadSave(const json& table, GameSave& save) {
    // An empty object changes nothing, not even the name.
    if (table.empty()) return;

    // Set before the fields are read, so a record without a name gets the default instead of the
    // name already in the save.
    save.PlayerName = kDefaultName;
    ForEachScalar(save, FieldReader{table});
    LoadHistory(Member(table, "gameHistory"), save);
    LoadFrames(table, save);
    // Must follow all the loading, since it corrects what was just read.
    BringIntoRange(save);
}

std::string EncodeSave(const GameSave& save) {
    // With the replace handler, invalid UTF-8 in a string becomes a replacement character; the
    // default handler would throw.
    return ToHashtable(save).dump(-1, ' ', /*ensure_ascii=*/true, json::error_handler_t::replace);
}

std::optional<GameSave> DecodeSave(std::string_view text) {
    GameSave save;
    if (text.empty()) return save;

    const json table = json::parse(text, nullptr, /*allow_exceptions=*/false);
    // With exceptions off, a failed parse yields a discarded value, which is not an object either,
    // so this one test covers broken text and valid JSON such as a list.
    if (!table.is_object()) return std::nullopt;
    LoadSave(table, save);
    return save;
}

}  // namespace record
