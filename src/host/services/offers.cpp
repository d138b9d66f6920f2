/*
 * Lists the configured offers that are still open, pays their diamonds, and gives the game a lobby
 * message tied to one of them. The wall and the accepted lobby message both end in TakeUp(), which
 * marks the offer in the settings; that mark removes it from Open() and silences its message.
 * PayTo() has to come first, as TakeUp() does nothing without a reply to pay.
 */
#include "host/services/offers.h"

#include <utility>

#include "engine/display.h"
#include "engine/engine.h"
#include "engine/scene/object.h"
#include "engine/storage/settings.h"
#include "host/panels/message_panel.h"

namespace host {
namespace {

// The key that marks an offer as taken. Another form of it would open all the taken offers again.
std::string TakenKey(const std::string& id) {
    return "host.offer." + id;
}

/// Lists as many open offers as it has rows; the others move up as these are taken.
class OfferWall final : public Panel {
public:
    OfferWall(const Words& words, Offers& offers) : Panel("offer_wall"), words_(words), offers_(offers) {}

    void Press(engine::Object& button) override {
        // The button's parent is its row, and the row's name is the index: the button in "Rows/2"
        // takes `listed_[2]`.
        offers_.TakeUp(*listed_.at(std::stoul(button.Parent()->Name())));
        // The game announces the reward, which the wall would cover.
        Close();
    }

private:
    void Fill() override {
        SetText("Ribbon/Title", words_.Get("Offers.Title"));
        // Kept from here on, so that a press finds the offer that its row displayed.
        listed_ = offers_.Open();
        for (std::size_t index = 0; index < Part("Rows").Children().size(); ++index) {
            const std::string row = "Rows/" + std::to_string(index);
            // With three rows and two open offers, row 2 is hidden; with five offers, the last two
            // are not listed.
            Part(row).SetActive(index < listed_.size());
            if (index >= listed_.size()) continue;
            SetText(row + "/Text", words_.Say(listed_[index]->text));
            SetText(row + "/Diamonds", std::to_string(listed_[index]->diamonds));
            SetText(row + "/Claim/Face/Label", words_.Get("Claim"));
        }
    }

    const Words& words_;
    Offers& offers_;
    std::vector<const Offer*> listed_;
};

}  // namespace

std::vector<const Offer*> Offers::Open() const {
    std::vector<const Offer*> open;
    for (const Offer& offer : desk_.config.offers) {
        // Points into the configuration's own list, so the result is good only while that list
        // stays unchanged.
        if (!Taken(offer.id)) open.push_back(&offer);
    }
    return open;
}

void Offers::ShowWall() {
    if (Open().empty()) {
        desk_.panels.Show<MessagePanel>(desk_.words, Message{desk_.words.Get("Offers.Title"), "icon_gift",
                                                             desk_.words.Get("Offers.None")});
    } else {
        desk_.panels.Show<OfferWall>(desk_.words, *this);
    }
}

void Offers::TakeUp(const Offer& offer) {
    if (!reward_ || Taken(offer.id) || desk_.outbox.conduct.failing) return;
    if (!offer.address.empty()) desk_.engine.GetDisplay().OpenAddress(offer.address);
    // Marked before it is paid, so that a further call stops at the check above.
    desk_.engine.GetSettings().SetBool(TakenKey(offer.id), true);
    desk_.journal.Write("offer", offer.id);
    desk_.outbox.Pay(*reward_, std::to_string(offer.diamonds));
}

std::string Offers::NextLobbyMessage() {
    const auto& message = desk_.config.lobbyMessage;
    if (!message || Taken(message->offer) || desk_.outbox.conduct.failing) return "";
    // Reached only after the checks above, so asking while the host is failing does not use up the
    // single telling.
    if (std::exchange(lobbyMessageTold_, true)) return "";

    const Words& words = desk_.words;
    return Fields({words.Say(message->text), words.Say(message->yes), words.Say(message->no),
                   message->purchaseDiscount ? "purchaseDiscount" : "message"});
}

void Offers::AcceptLobbyMessage() {
    for (const Offer& offer : desk_.config.offers) {
        if (desk_.config.lobbyMessage && desk_.config.lobbyMessage->offer == offer.id) TakeUp(offer);
    }
}

bool Offers::Taken(const std::string& id) const {
    return desk_.engine.GetSettings().GetBool(TakenKey(id));
}

}  // namespace host
