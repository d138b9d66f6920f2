#pragma once

#include "pack/files.h"

namespace pack {

/// Brings the packaged resources in `output` up to date with `content`. `stateFile` remembers what
/// was made, so that only changed pictures are drawn and only this tool's own files are removed.
void Pack(const Path& content, const Path& output, const Path& stateFile);

}  // namespace pack
