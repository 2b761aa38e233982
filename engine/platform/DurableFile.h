#pragma once

#include <string>

namespace engine {

// Writes that survive a crash or a power cut at any moment. A file is
// replaced by writing a temporary file beside it with writeFileDurably,
// renaming it over the old one, then syncParentFolder: the old or the new
// file is whole at every step.

// Writes `contents` to `path` (created or truncated) and forces it to the
// disk before returning; false when any step failed (errno tells why).
bool writeFileDurably(const std::string& path, const std::string& contents);

// Forces the folder entry of `path` to the disk, which makes a rename to
// that path durable.
void syncParentFolder(const std::string& path);

} // namespace engine
