#pragma once

#include <optional>

#include "computer/candidates.h"
#include "computer/simulated_table.h"

namespace computer {

/// Weighs the moves of the seat to move by playing the round out from each of them several times.
/// Among moves with equal net points the earlier one wins. Candidate lists are not empty.
class MonteCarloMethod {
public:
    MonteCarloMethod(const SimulatedTable& table, int simulationCounts, rules::Random& random)
        : table_(table), simulationCounts_(simulationCounts), random_(random) {}

    Candidate BestLead(const CandidateList& candidates);

    /// None when passing is better than every candidate. An answer is weighed with its cards still
    /// in the hand, so for what it does to the table alone.
    std::optional<Candidate> BestAnswer(const CandidateList& candidates);

private:
    struct CandidateScore {
        Candidate candidate;
        float netPoints;
    };

    using Move = void (SimulatedTable::*)(Candidate);

    CandidateScore Best(const CandidateList& candidates, Move move);
    float NetPoints(const SimulatedTable& start);

    const SimulatedTable& table_;
    int simulationCounts_;
    rules::Random& random_;
    CandidateList scratch_;
};

}  // namespace computer
