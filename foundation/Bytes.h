#pragma once

#include <vector>

// An owning byte buffer, as the data files are read and written. A buffer
// without bytes counts as null: a missing and an empty file read the same.
using Bytes = std::vector<unsigned char>;
