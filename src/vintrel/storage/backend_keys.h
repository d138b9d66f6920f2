#pragma once

#include <string>
#include <string_view>

namespace vintrel {

class Runtime;

/// The backend in use, as its settings and packages are told apart by: its address without the slashes
/// that end it, which name the same server; empty for the embedded one.
std::string BackendName(const Runtime& runtime);

/// The name under which a stored setting of the backend in use is kept. A token is good for one server
/// only, and a server that refuses it has the record erased; the packages that a server lists are its own.
std::string KeyFor(const Runtime& runtime, std::string_view key);

}  // namespace vintrel
