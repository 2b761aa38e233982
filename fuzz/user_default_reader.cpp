// Fuzzes the key-value store's file reader: any bytes must read without a
// crash, and what was read must write out and read back unchanged and
// undamaged.
#include "engine/platform/KeyValueFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::map<std::string, std::string> entries;
    engine::KeyValueFile::ReadResult result = engine::KeyValueFile::read(text, entries);
    if (result.damaged != (result.firstBadLine > 0))
        std::abort();

    std::map<std::string, std::string> again;
    engine::KeyValueFile::ReadResult reread = engine::KeyValueFile::read(engine::KeyValueFile::write(entries), again);
    if (reread.damaged || again != entries)
        std::abort();
    return 0;
}
