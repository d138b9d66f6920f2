/*
 * Resolves native entry points with dlsym across the loaded program, and joins ids with a
 * separator after the last one too.
 */
#include "vintrel/ios/native_call.h"

#include <dlfcn.h>

#include "vintrel/host.h"

namespace vintrel::ios {

void* FindInProgram(const std::string& entry) {
    return dlsym(RTLD_DEFAULT, entry.c_str());
}

std::string Packed(const std::vector<std::string>& ids) {
    std::string joined;
    for (const std::string& id : ids) joined += id + kFieldSeparator;
    return joined;
}

}  // namespace vintrel::ios
