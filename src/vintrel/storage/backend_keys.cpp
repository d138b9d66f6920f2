/*
 * Derives settings keys per backend: "token" for the address "host/" becomes "token@host".
 */
#include "vintrel/storage/backend_keys.h"

#include "vintrel/runtime.h"

namespace vintrel {

std::string BackendName(const Runtime& runtime) {
    const std::string& address = runtime.GetSetup().backendName;
    // For an empty or all-slash address the search gives npos, and npos + 1 wraps to 0, leaving an
    // empty name.
    return address.substr(0, address.find_last_not_of('/') + 1);
}

std::string KeyFor(const Runtime& runtime, std::string_view key) {
    const std::string backend = BackendName(runtime);
    return backend.empty() ? std::string(key) : std::string(key) + "@" + backend;
}

}  // namespace vintrel
