#pragma once

#include "vintrel/account/login_chain.h"
#include "vintrel/account/uploads.h"
#include "vintrel/bridge/advertisements.h"
#include "vintrel/bridge/billing.h"
#include "vintrel/bridge/offers.h"
#include "vintrel/bridge/platform.h"
#include "vintrel/bundles/asset_bundles.h"
#include "vintrel/net/pipeline.h"
#include "vintrel/runtime.h"
#include "vintrel/social/community.h"
#include "vintrel/social/contacts.h"
#include "vintrel/social/picture_cache.h"
#include "vintrel/storage/records.h"

namespace vintrel {

/// The backend client: one component that offers the operations of all its subjects. Each base is
/// one subject, with its own header and private state, and is handed only the subjects it uses.
class Vintrel final : public Runtime,
                      public Records,
                      public Pipeline,
                      public LoginChain,
                      public Uploads,
                      public Billing,
                      public Advertisements,
                      public Offers,
                      public Platform,
                      public Contacts,
                      public Community,
                      public PictureCache,
                      public AssetBundles {
public:
    using API = vintrel::API;
    using Language = vintrel::Language;
    using User = vintrel::User;

    /// Puts the client on an object that survives scene loads, and loads its records. The
    /// application calls it once, before the first scene.
    static Vintrel& Create(engine::Engine& engine, Setup setup);
    /// The client of a running game; one without host or backend when none was created.
    static Vintrel& Instance(engine::Engine& engine);

    Vintrel(engine::Engine& engine, Setup setup);

private:
    void Update() override;
    void OnQuit() override;
};

}  // namespace vintrel
