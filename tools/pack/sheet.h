#pragma once

#include <string>

#include "pack/files.h"

namespace pack {

/// Saves a contact sheet of one set's sprites whose names start with `prefix`, each above its name.
void WriteSheet(const Path& content, const std::string& set, const std::string& prefix, const Path& file);

}  // namespace pack
