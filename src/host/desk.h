#pragma once

#include "host/config.h"
#include "host/outbox.h"
#include "host/panels/panel_queue.h"
#include "host/panels/toasts.h"
#include "host/services/journal.h"
#include "host/words.h"

namespace host {

/// What all of the host's services work with.
struct Desk {
    engine::Engine& engine;
    const Config config;
    Words words;
    Journal journal;
    Outbox outbox;
    PanelQueue panels;
    Toasts toasts;
};

}  // namespace host
