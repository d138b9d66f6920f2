/*
 * Turns a play, a pass or a win into the name of a sound. PackOf settles the pack for a seat, and
 * the calls look up clip numbers in kPacks and join them to the pack's name, so a win in the third
 * pack gives "man_1_13". Where a pack has several takes, the generator picks one.
 */
#include "game/table/voices.h"

#include <array>

#include <fmt/core.h>

namespace game {
namespace {

using rules::HandKind;

/// The neighbouring clips of a pack that say the same thing.
struct Takes {
    int first;
    int count = 1;
};

/// Clips 0 to 4 of every pack are the top card, pair, triple, straight and full house.
struct Pack {
    const char* name;
    Takes foak;
    Takes straightFlush;
    Takes pass;
    int win;
};

constexpr std::array<Pack, 4> kPacks{{
    {"woman_1", {5}, {6}, {7, 2}, 11},
    {"woman_2", {5}, {6}, {7, 2}, 9},
    {"man_1", {5, 2}, {7, 2}, {9, 2}, 13},
    {"man_2", {5}, {6}, {7}, 8},
}};

const Pack& Layout(VoicePack pack) {
    // The packs follow the order of the enum from Woman1 on, so Woman1 is index 0. None would wrap
    // to a huge index and make at() throw, which is why the calls answer it before coming here.
    return kPacks.at(static_cast<std::size_t>(pack) - 1);
}

std::string Clip(VoicePack pack, int number) {
    return fmt::format("{}_{}", Layout(pack).name, number);
}

std::string AnyTake(VoicePack pack, Takes takes, rules::Random& random) {
    // Relies on Range leaving out its upper end: {5, 2} asks for Range(5, 7), meaning clip 5 or 6.
    return Clip(pack, random.Range(takes.first, takes.first + takes.count));
}

}  // namespace

VoicePack PackOf(rules::HandOrder seat, int voiceIndex) {
    const bool player = seat == rules::HandOrder::South;
    switch (voiceIndex) {
        case 1: return VoicePack::Woman1;
        case 2: return VoicePack::Woman2;
        case 3: return player ? VoicePack::Man2 : VoicePack::Man1;
        case 4: return player ? VoicePack::Man1 : VoicePack::Man2;
        default: return VoicePack::None;
    }
}

std::string PlayCall(VoicePack pack, rules::HandCode play, rules::Random& random) {
    if (pack == VoicePack::None) return "";
    if (IsTopCard(play)) return Clip(pack, 0);
    switch (play.kind) {
        // The other twos are silent, and lower singles share one sound that belongs to no pack.
        case HandKind::Single: return play.value == rules::kTwo ? "" : "card";
        case HandKind::Pair:
        case HandKind::Toak:
        case HandKind::Straight:
        // The number comes from the order of HandKind, so these four must stay consecutive, with
        // Pair at 2 to give clip 1.
        case HandKind::FullHouse: return Clip(pack, static_cast<int>(play.kind) - 1);
        case HandKind::Foak: return AnyTake(pack, Layout(pack).foak, random);
        case HandKind::StraightFlush: return AnyTake(pack, Layout(pack).straightFlush, random);
        default: return "";
    }
}

std::string PassCall(VoicePack pack, rules::Random& random) {
    return pack == VoicePack::None ? "" : AnyTake(pack, Layout(pack).pass, random);
}

std::string WinCall(VoicePack pack) {
    return pack == VoicePack::None ? "" : Clip(pack, Layout(pack).win);
}

}  // namespace game
