#pragma once

#include "engine/core/random.h"
#include "engine/engine.h"
#include "rules/random.h"

namespace game {

/// The game's one generator, in the form that the rules take.
class TableRandom final : public rules::Random {
public:
    explicit TableRandom(engine::Engine& engine) : source_(engine.GetRandom()) {}

    int Range(int min, int max) override { return source_.Range(min, max); }

private:
    engine::Random& source_;
};

}  // namespace game
