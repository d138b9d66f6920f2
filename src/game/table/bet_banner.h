#pragma once

#include <string_view>

#include "engine/scene/object.h"

namespace game {

/// Says how many times in a row the stake has been raised.
class BetBanner {
public:
    explicit BetBanner(engine::Object& root) : root_(root) {}

    void Show(int raises);
    void Hide() { root_.SetActive(false); }
    void LanguageSetting(std::string_view language);

private:
    void BetNumberCheck(int raises);

    engine::Object& root_;
};

}  // namespace game
