#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

namespace game {

class GameManager;

/// The requests whose answers hand something over. Each chest has its own, for both may be on their way.
enum class Grant { Chest, VipChest, SignIn, Rename };

/// The grant of opening that chest.
constexpr Grant ChestGrant(bool vip) {
    return vip ? Grant::VipChest : Grant::Chest;
}

/// An expectation's place among the others: its grant's name, followed, for a request that carries an id
/// of its own, by "/" and that id.
using NoteKey = std::string;

/// What the requests on their way are to hand over, kept in the account record until their answers have
/// been acted on. The backend may grant something to a game that is closed before it hears so; the next
/// start finds the expectation, learns from the backend what it holds, and pays or forgets it.
///
/// Each request of a chest or a sign-in has an expectation of its own, which stands until the backend's
/// word on that request settles it; a later request's takes nothing from it. A rename has one, which a
/// later rename's takes the place of.
///
/// A payment and the end of its expectation are written as one, so a kill at any moment leaves either
/// both or neither, and nothing is paid twice.
class Grants {
public:
    explicit Grants(GameManager& hub) : hub_(hub) {}

    /// Takes note of what an earlier run left unsettled; once the record has been loaded.
    void Load();
    /// Stores the expectation of a request that is about to go out, with the moment it goes (`kSentAt`),
    /// and for a chest or a sign-in the id that the request is to carry (`kRequestId`); it is on disk when
    /// this returns. A rename's keeps the moment of an earlier one whose answer never came.
    NoteKey Expect(Grant grant, nlohmann::json details);
    /// The expectations of that grant that an earlier run left, or whose answers were lost, oldest first.
    /// None of this run's requests can answer them.
    std::vector<NoteKey> LeftOvers(Grant grant) const;
    /// The details of such an expectation, or null.
    const nlohmann::json* LeftOver(const NoteKey& key) const;
    const nlohmann::json* LeftOver(Grant grant) const;
    /// Forgets the expectation, lets `pay` change the record, and saves, all in one write.
    void Settle(const NoteKey& key, const std::function<void()>& pay);
    /// Forgets the expectation without paying.
    void Forget(const NoteKey& key);
    /// The answer was lost on its way, and the backend may have granted the request: the expectation is
    /// kept, to be settled as one of an earlier run by the next word from the backend.
    void Unheard(const NoteKey& key);

    /// Diamonds that the rename on its way will charge, and that nothing else may spend meanwhile.
    int ReservedDiamonds() const;

private:
    nlohmann::json Stored() const;
    void Store(const nlohmann::json& table);
    void Store(const NoteKey& key, const nlohmann::json* details);

    GameManager& hub_;
    nlohmann::json leftOver_ = nlohmann::json::object();
};

/// The key of a grant's expectation that has no id: a rename's, or one that an earlier game wrote.
NoteKey KeyOf(Grant grant);
/// The id that the request of that expectation carries; "" for one without.
std::string RequestIdOf(const NoteKey& key);

/// A field of an expectation, or `fallback` when it is missing or of another kind, as in a damaged record.
template <typename T>
T FieldOf(const nlohmann::json& details, const char* key, T fallback) {
    const auto found = details.find(key);
    if (found == details.end()) return fallback;
    bool fits = found->is_number();
    if constexpr (std::is_same_v<T, std::string>) fits = found->is_string();
    if constexpr (std::is_integral_v<T>) fits = found->is_number_integer();
    return fits ? found->template get<T>() : fallback;
}

/// The field of every expectation that holds the Unix second at which its request was sent.
inline constexpr const char* kSentAt = "sent";
/// The field of a chest's or a sign-in's expectation that holds the id that its request carried.
inline constexpr const char* kRequestId = "request";
/// The field of a chest's expectation that holds `vintrel::Rewards::MEMBER_NORMAL` or `MEMBER_VIP`; its
/// coins are under `kRewardCoins`.
inline constexpr const char* kChestType = "type";
/// The fields of a sign-in's expectation: the day of the seven that the board showed open, and its
/// reward; and the coins that days 2 to 6 gave, for the day that the backend signed may be another.
inline constexpr const char* kSignInDay = "day";
inline constexpr const char* kRewardDiamonds = "diamonds";
inline constexpr const char* kRewardCoins = "coins";
inline constexpr const char* kDayCoins = "dayCoins";
/// The field of a rename's expectation that holds the name that was sent.
inline constexpr const char* kSentName = "name";
/// The field of a rename's expectation that holds the diamonds it will charge.
inline constexpr const char* kChargedDiamonds = "price";

}  // namespace game
