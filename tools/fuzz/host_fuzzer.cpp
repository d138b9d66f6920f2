// Input: lines of a method's name, a space and a text, which the host sends to a game at its menu.
// The game lives on from input to input, so a finding may need the earlier ones too.

#include <sstream>

#include "drive/player.h"
#include "drive/steps.h"
#include "engine/engine.h"
#include "fuzzer.h"
#include "vintrel/vintrel.h"

namespace {

/// Asks for all that the host can answer. Its own answers come a frame later than the input's.
void AskTheHost(game::GameManager& hub) {
    vintrel::Vintrel& client = hub.Backend();
    hub.store.QueryPrices();
    client.QuerySubscription(hub.gameManager_Obj, "onQuerySubscription", {});
    client.LoginPlatformOnBackground();
    client.QueryPlatformFriends(hub.gameManager_Obj, "");
    client.QueryPlatformGuests({"guest"}, false, hub.gameManager_Obj, "");
    client.GetLobbyPopupMessage(hub.gameManager_Obj, "OnMessageCallBack", true);
}

/// A game whose client knows where the answers of the store and the offer wall go.
struct Shopper : drive::Player {
    Shopper() {
        drive::ReachMenu(*this);
        Hub().store.Purchase(0);
        Hub().store.Subscribe();
        Hub().Backend().ShowOfferWall(Hub().gameManager_Obj, "OnMissionWallBack");
        for (int panel = 0; panel < 3; ++panel) {
            Wait(1);
            Back();
        }
    }
};

}  // namespace

/// fontconfig keeps offsets in place of pointers, so what a living game holds of it looks leaked.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig";
}

void fuzz::Try(std::string_view input) {
    // Never destroyed, since libFuzzer leaves through exit() while the server's threads run.
    static Shopper& player = *new Shopper;
    game::GameManager& hub = player.Hub();
    AskTheHost(hub);

    std::istringstream lines{std::string(input)};
    for (std::string method, text; std::getline(lines, method, ' ') && std::getline(lines, text);)
        vintrel::HostReply{vintrel::Runtime::kObjectName, method}.Send(player.Engine().GetWorld(), text);

    for (int frame = 0; frame < 3; ++frame) player.Step();
    while (hub.messages.Showing()) hub.messages.Dismiss();
    Check(player.Save().Currency >= 0 && player.Save().Diamond >= 0, "a balance is negative or not a number");
}
