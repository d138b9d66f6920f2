#include "app/game.h"

#include "engine/core/errors.h"
#include "engine/storage/settings.h"
#include "game/flow/start_game.h"
#include "game/hub/game_manager.h"
#include "vintrel/vintrel.h"

namespace app {

Game::Game(const engine::EngineSetup& setup, const Configuration& configuration)
    : engine_(setup),
      backend_(configuration, engine_),
      host_(engine_, {configuration.host, backend_.IsEmbedded() ? "" : backend_.Url(), backend_.HashKey()}) {
    vintrel::Vintrel& client =
        vintrel::Vintrel::Create(engine_, {.host = &host_,
                                           .baseAddress = backend_.Url(),
                                           .backendName = backend_.Name(),
                                           .ownBackendKnows = backend_.OwnServerKnows()});

    // A store with another installation's ids holds that one's record too, which must not be taken for
    // this one's, nor uploaded over its account, nor dropped: without room for its copy the game cannot
    // go on, and the store stays as it is for a start with room to find again.
    const bool storeOfAnother = host_.IdentityOfAnotherStore();
    engine::Settings& settings = engine_.GetSettings();
    if (storeOfAnother) {
        // Marked before the record goes, as the ids that tell of it go with it.
        settings.SetBool(game::kStoreOfAnotherUntoldKey, true);
        if (!client.SetRecordAside())
            throw engine::StartUpError(
                "The settings store holds the game of another installation, and the data folder has no "
                "room to keep it aside. Make room on the disk and start again: nothing was changed.");
        // The journal that brought the other record brought that installation's settings too, while the
        // store's file still holds this one's own. The records stay as they were set aside.
        settings.Together([&] {
            settings.TakeBackFileWithoutJournal([](std::string_view key) {
                return vintrel::Records::IsRecordKey(key) || key == game::kStoreOfAnotherUntoldKey;
            });
            host_.StoreIdentity();
        });
    }

    // The embedded server serves this installation alone, so its one bound account is the one that an
    // installation without ids had, or one whose only ids came from another installation's file. Ids that
    // the server knows keep their own account.
    const bool newIds = host_.IdentityMadeAnew() || host_.FoundIdentityAgain() || storeOfAnother;
    const bool accountTakenUp = newIds && backend_.TakeUpSoleAccount(host_.PlayerId());

    game::GameConfig config = configuration.game;
    config.projectHashKey = backend_.HashKey();
    config.settingsLost = host_.FoundIdentityAgain() || accountTakenUp;
    config.identityLost = host_.IdentityLost() && !accountTakenUp;
    config.serverSetAside = backend_.SetAsideFile().has_value();
    config.storeOfAnother = storeOfAnother;
    config.storeOfAnotherUntold = settings.GetBool(game::kStoreOfAnotherUntoldKey);
    hub_ = std::make_unique<game::GameManager>(engine_, std::move(config));
}

Game::~Game() {
    // The components use the hub and the backend to the last.
    engine_.Shutdown();
}

void Game::Start() {
    game::StartGame(*hub_);
}

}  // namespace app
