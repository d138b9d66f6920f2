#pragma once

#include "engine/scene/object.h"

namespace game {

/// The felt's colour in a room. It walks gradually from room to room.
engine::Color RoomColor(int room);

/// The felt, the curtains and the ornaments, which grow richer with the room.
class Decor {
public:
    explicit Decor(engine::Object& root) : root_(root) {}

    void Dress(int room);

private:
    engine::Object& root_;
};

}  // namespace game
