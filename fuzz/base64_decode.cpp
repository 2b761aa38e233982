// Fuzzes the Base64 decoder with arbitrary text, and checks that what it
// decodes survives an encode-decode round trip and that encoding any bytes
// decodes back to them.
#include "engine/platform/Base64.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<unsigned char> decoded = engine::base64Decode(text);
    // Four alphabet characters make at most three bytes.
    if (decoded.size() > size / 4 * 3 + 2)
        std::abort();
    if (engine::base64Decode(engine::base64Encode(decoded.data(), decoded.size())) != decoded)
        std::abort();

    std::string encoded = engine::base64Encode(data, size);
    if (encoded.size() != (size + 2) / 3 * 4 || encoded.find('\n') != std::string::npos)
        std::abort();
    std::vector<unsigned char> back = engine::base64Decode(encoded);
    if (back != std::vector<unsigned char>(data, data + size))
        std::abort();
    return 0;
}
