/*
 * Dresses the table for a room by blending the felt colour between fixed samples and switching
 * ornaments and curtains at certain rooms.
 */
#include "game/table/decor.h"

#include <algorithm>
#include <array>

#include "engine/graphics/sprite_renderer.h"

namespace game {
namespace {

struct Waypoint {
    int room;
    engine::Vec3 rgb;
};

// Must stay sorted by room without duplicates: the lookup is a binary search, and two equal rooms
// would make the divisor in RoomColor zero.
constexpr std::array<Waypoint, 14> kColorSample{{
    {1, {184, 193, 48}},
    {2, {170, 187, 33}},
    {3, {148, 183, 18}},
    {11, {2, 132, 0}},
    {12, {91, 118, 25}},
    {24, {7, 58, 2}},
    {64, {225, 188, 15}},
    {80, {175, 21, 133}},
    {100, {54, 19, 0}},
    {146, {149, 55, 195}},
    {163, {0, 24, 113}},
    {189, {57, 194, 174}},
    {235, {237, 41, 27}},
    {280, {20, 28, 93}},
}};

}  // namespace

engine::Color RoomColor(int room) {
    // The search leaves out the first and last samples, so both neighbours exist. Room 7 falls
    // between 3 and 11, giving a share of 0.5 and an RGB of (75, 157.5, 9) before scaling to 0..1.
    const auto* to =
        std::ranges::lower_bound(kColorSample.begin() + 1, kColorSample.end() - 1, room, {}, &Waypoint::room);
    const auto* from = to - 1;
    const float share = static_cast<float>(room - from->room) / static_cast<float>(to->room - from->room);
    return {engine::Lerp(from->rgb, to->rgb, share) / 255.0F, 1};
}

void Decor::Dress(int room) {
    // The ranges overlap: rooms 7 and 8 show both the first and second ornaments, while from 9 on
    // the third stands alone.
    root_.Require("First").SetActive(room >= 4 && room <= 8);
    root_.Require("Second").SetActive(room >= 7 && room <= 8);
    root_.Require("Third").SetActive(room >= 9);
    for (engine::Object* curtain : root_.Require("Curtains").Children()) {
        curtain->Require<engine::SpriteRenderer>("Art/Edge")
            .SetSprite(room <= 6 ? "Curtains_gold" : "Curtains_goldwool");
    }
    root_.ForEach([color = RoomColor(room)](engine::Object& part) {
        if (part.Tag() == "RoomColor") part.Require<engine::SpriteRenderer>().SetColor(color);
    });
}

}  // namespace game
