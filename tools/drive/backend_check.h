#pragma once

#include "app/configuration.h"

namespace drive {

/// Asks the shared server of `configuration`, if it has one, whether it takes this key's signature, so that
/// a missing or wrong key and an address where no server answers are named at once, and not as a game
/// that waits in vain on its first screen. Throws a Failure that says which.
void CheckBackend(const app::Configuration& configuration);

}  // namespace drive
