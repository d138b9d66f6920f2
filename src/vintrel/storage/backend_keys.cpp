#include "vintrel/storage/backend_keys.h"

#include "vintrel/runtime.h"

namespace vintrel {

std::string KeyFor(const Runtime& runtime, std::string_view key) {
    const std::string& backend = runtime.GetSetup().backendName;
    if (backend.empty()) return std::string(key);
    return std::string(key) + "@" + backend.substr(0, backend.find_last_not_of('/') + 1);
}

}  // namespace vintrel
