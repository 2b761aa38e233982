// Fuzzes the reader of enciphered data files: the input is a file's content,
// read back through EncryptUtil as a table and as a JSON document (damaged
// files must never crash or throw). The same bytes, taken as a plaintext,
// must survive a write and a read unchanged up to their first zero byte.
#include "foundation/EncryptUtil.h"
#include "foundation/StringUtil.h"

#include "fuzz/common/FuzzWorld.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = fuzz::scratchFolder() + "input.dt";
    const Bytes bytes(data, data + size);
    if (!EncryptUtil::writeToFile(bytes, path, false))
        std::abort();

    const Csv table = EncryptUtil::loadCsv("input.dt", false, true);
    (void)table.getRowCount();
    const Json::Value document = EncryptUtil::loadJson("input.dt", false, true);
    (void)document.isNull();

    const Bytes read = EncryptUtil::getFileData(path, true);
    if (read.size() % 16 != 0)
        __builtin_trap();

    // Plaintext round trip through the file format.
    const std::string plain = StringUtil::dataToString(bytes);
    if (StringUtil::dataToString(EncryptUtil::decipherText(EncryptUtil::encipherToText(bytes))) != plain)
        __builtin_trap();
    return 0;
}
