#pragma once

#include <array>
#include <span>

#include "engine/scene/object.h"
#include "rules/hand_code.h"

namespace game {

class GameManager;

struct CombinationButton {
    const char* name;
    rules::HandKind kind;
};

/// A plain flush is no play, so its button is never shown and would only lower the hand.
inline constexpr rules::HandKind kFlush{8};

inline constexpr std::array<CombinationButton, 7> kCombinationButtons{{
    {"btn_Pair", rules::HandKind::Pair},
    {"btn_Toak", rules::HandKind::Toak},
    {"btn_Straight", rules::HandKind::Straight},
    {"btn_FullHouse", rules::HandKind::FullHouse},
    {"btn_Foak", rules::HandKind::Foak},
    {"btn_StraightFlush", rules::HandKind::StraightFlush},
    {"btn_Flush", kFlush},
}};

/// The row of combination buttons along the foot of the hand, which the player may put away.
class CombinationBar {
public:
    /// `label` is the text of the button that puts it away.
    CombinationBar(GameManager& hub, engine::Object& root, engine::Object& label);

    /// Fades in the buttons of these kinds, centred.
    void ButtonCheck(std::span<const rules::HandKind> kinds);
    /// Fades out those that show.
    void ButtonReset();

    /// Puts the bar away or brings it back, and stores the choice.
    void Toggle();
    /// Ends every fade, and has the bar where the stored choice wants it.
    void FinishClips();
    void LanguageSetting();

private:
    bool IsPutAway() const;
    void Slide();

    GameManager& hub_;
    engine::Object& root_;
    engine::Object& row_;
    engine::Object& label_;
};

}  // namespace game
