#pragma once

#include <string>
#include <vector>

#include "game/hub/screens.h"

namespace game {

/// The message box as the player sees it. It only shows; the touch router reads its buttons.
class PopUpMessage final : public MessageBoxView {
public:
    using MessageBoxView::MessageBoxView;

    void Show(const Message& message) override;
    void Hide() override;
    /// Closes the question unanswered. At the table it also hands the touches back to the cards.
    void Close();
    /// Whether the box is still coming in.
    bool IsPlaying() const;

private:
    engine::Object& Button(std::string_view name) const;
    void FitPanel();
    void LayOutButtons(const std::vector<std::string>& labels);
    void PlaceButton(std::string_view name, float x, const std::string& label);
    /// Counts down to 0 on the right-hand button, and then takes up the offer of an advertisement.
    engine::Routine CountDown(std::string label, int seconds);
};

}  // namespace game
