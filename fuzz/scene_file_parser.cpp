// libFuzzer target: any bytes given to the scene-file parser must come back
// as a description or an error, never as a crash, a hang or a leak.
#include "engine/scenefile/SceneFileParser.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::SceneFileParseResult result =
        engine::SceneFileParser::parse(std::string(reinterpret_cast<const char*>(data), size));
    if (!result.scene && result.error.empty()) __builtin_trap();
    return 0;
}
