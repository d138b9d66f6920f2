/*
 * Scores each candidate by making it on a copy of the table and letting the simulated policy
 * finish the round several times. BestLead and BestAnswer share Best and differ in the move they
 * hand it; BestAnswer also scores a pass.
 */
#include "computer/monte_carlo.h"

#include <limits>

namespace computer {
namespace {

/// A playout that takes longer counts for nothing.
constexpr int kTurnLimit = 149;

}  // namespace

Candidate MonteCarloMethod::BestLead(const CandidateList& candidates) {
    return Best(candidates, &SimulatedTable::Play).candidate;
}

std::optional<Candidate> MonteCarloMethod::BestAnswer(const CandidateList& candidates) {
    const CandidateScore best = Best(candidates, &SimulatedTable::Announce);
    SimulatedTable afterPass = table_;
    afterPass.Pass();
    // A pass must be strictly better, so on a tie the seat plays.
    if (NetPoints(afterPass) > best.netPoints) return std::nullopt;
    return best.candidate;
}

MonteCarloMethod::CandidateScore MonteCarloMethod::Best(const CandidateList& candidates, Move move) {
    // Starts below every real score, so that a candidate is chosen even when all of them lose
    // points.
    CandidateScore best{{}, std::numeric_limits<float>::lowest()};
    for (const Candidate& candidate : candidates) {
        SimulatedTable start = table_;
        (start.*move)(candidate);
        const float netPoints = NetPoints(start);
        if (netPoints > best.netPoints) best = {candidate, netPoints};
    }
    return best;
}

float MonteCarloMethod::NetPoints(const SimulatedTable& start) {
    if (start.Finished()) return 0;
    float netPoints = 0;
    for (int playout = 0; playout < simulationCounts_; ++playout) {
        SimulatedTable table = start;
        for (int turn = 0; turn < kTurnLimit && !table.Finished(); ++turn)
            table.AISimulation(random_, scratch_);
        // The points are those of the deciding seat in `table_`, not of the seat to move in
        // `start`. Plain sums compare fairly, since each move gets the same number of playouts.
        if (table.Finished()) netPoints += static_cast<float>(table.NetPoints(table_.SeatToMove()));
    }
    return netPoints;
}

}  // namespace computer
