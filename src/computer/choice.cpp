/*
 * Decides what a computer seat plays. ChoosePlay copies the round into a SimulatedTable, lists the
 * real seat's candidates for it and lets Lead or Follow choose one, which is then turned from
 * positions back into cards. Both look first at an opponent about to go out, then roll for a
 * careless move, and run playouts only when nothing simpler settles it. No choice means a pass.
 */
#include "computer/choice.h"

#include <algorithm>

#include "computer/candidates.h"
#include "computer/monte_carlo.h"

namespace computer {
namespace {

using rules::HandKind;

/// A seat that follows thinks ahead only once some hand is this short.
constexpr int kEndgameCards = 5;

bool IsSingle(const Candidate& candidate) {
    return candidate.size == 1;
}

/// One decision. Its rules are tried from the strongest down, so playouts run only when they decide.
class Decision {
public:
    Decision(const rules::Round& round, const Skill& skill, rules::Random& random)
        : table_(round), skill_(skill), random_(random) {
        // `table_` has to be built by now: the view refers to a hand inside it, and the candidates
        // are positions in that hand.
        ListCandidates(table_.View(), kRealSeat, random_, candidates_);
    }

    std::optional<rules::Hand> Choose() {
        if (candidates_.empty()) return std::nullopt;
        const std::optional<Candidate> chosen = rules::IsLead(table_.View().table) ? Lead() : Follow();
        if (!chosen) return std::nullopt;
        return table_.View().hand.Cards(chosen->cards);
    }

private:
    std::optional<Candidate> Lead() {
        if (OpponentHasOneCard()) {
            // That opponent can answer nothing but a single.
            const auto longer = std::ranges::find_if_not(candidates_, IsSingle);
            return longer != candidates_.end() ? *longer : HighestSingle();
        }
        if (random_.Chance(skill_.dumbCPU_Chance)) return random_.Pick(candidates_);
        // A lead that empties the hand ends the round, so it is taken before any playout;
        // NetPoints would score such a finished start as 0.
        for (const Candidate& candidate : candidates_) {
            if (candidate.cards == table_.View().hand.All()) return candidate;
        }
        if (candidates_.size() == 1) return candidates_[0];
        return MonteCarloMethod(table_, skill_.simulationCounts, random_).BestLead(candidates_);
    }

    std::optional<Candidate> Follow() {
        const bool defends = table_.View().table.kind == HandKind::Single && OpponentHasOneCard() &&
                             std::ranges::all_of(candidates_, IsSingle);
        if (defends) return HighestSingle();
        if (random_.Chance(skill_.dumbCPU_Chance)) return random_.Pick(candidates_);
        // The seat's own hand counts too. With 6 cards or more in every hand the first candidate
        // is played; at 5 the playouts also weigh a pass.
        if (table_.View().smallestHand > kEndgameCards) return candidates_[0];
        return MonteCarloMethod(table_, skill_.simulationCounts, random_).BestAnswer(candidates_);
    }

    bool OpponentHasOneCard() const {
        return std::ranges::any_of(rules::OtherSeats(table_.SeatToMove()),
                                   [&](rules::HandOrder seat) { return table_.HandOf(seat).size() == 1; });
    }

    // Compares positions only, so it needs a list of nothing but singles, which both callers make
    // sure of.
    Candidate HighestSingle() const { return std::ranges::max(candidates_, {}, &Candidate::first); }

    const SimulatedTable table_;
    const Skill& skill_;
    rules::Random& random_;
    CandidateList candidates_;
};

}  // namespace

// Room 1 gives 50 percent and room 5 gives 10; numbers outside 1 to 5 give 0.
Skill SkillOfRoom(int room) {
    return {.dumbCPU_Chance = room >= 1 && room <= 5 ? 60 - 10 * room : 0};
}

std::optional<rules::Hand> ChoosePlay(const rules::Round& round, const Skill& skill, rules::Random& random) {
    if (!round.InProgress()) return std::nullopt;
    return Decision(round, skill, random).Choose();
}

}  // namespace computer
