#pragma once

#include <optional>

#include "rules/random.h"
#include "rules/round.h"

namespace computer {

/// How well the computer seats play.
struct Skill {
    int dumbCPU_Chance = 0;    ///< The percentage of turns on which a seat plays any of its candidates.
    int simulationCounts = 7;  ///< Playouts for each candidate.
};

/// The first five rooms have careless opponents. `room` counts from 1.
Skill SkillOfRoom(int room);

/// The cards that the seat to move plays, in hand order, or none when it passes or the round is over.
/// `Round::Play` always accepts them, and a seat that leads always plays.
std::optional<rules::Hand> ChoosePlay(const rules::Round& round, const Skill& skill, rules::Random& random);

}  // namespace computer
