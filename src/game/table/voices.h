#pragma once

#include <string>

#include "rules/hand_code.h"
#include "rules/hand_order.h"
#include "rules/random.h"

// What the seats say. Each call is the name of a sound, or empty for silence.
namespace game {

enum class VoicePack { None, Woman1, Woman2, Man1, Man2 };

/// The pack of a voice index from 1 to 4. For the player 3 and 4 are the other way round.
VoicePack PackOf(rules::HandOrder seat, int voiceIndex);

/// The highest single, which has a call and a banner of its own.
constexpr bool IsTopCard(rules::HandCode play) {
    return play.kind == rules::HandKind::Single && play.value == rules::kTwo &&
           play.suit == rules::kSuitCount;
}

std::string PlayCall(VoicePack pack, rules::HandCode play, rules::Random& random);
std::string PassCall(VoicePack pack, rules::Random& random);
std::string WinCall(VoicePack pack);

}  // namespace game
