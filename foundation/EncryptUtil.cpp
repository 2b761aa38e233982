/*
 * Moves data files between disk and memory, with an optional cipher step in between. Reading goes
 * from the path through the raw bytes, Base64 and the cipher to text, which is then parsed as CSV
 * or JSON; writing takes the reverse way. The loaders build on getFileData and the JSON writer on
 * writeToFile, so the file format is handled in one place. Missing and unreadable files both
 * arrive as an empty buffer, which the loaders turn into an empty table or a null document.
 */
#include "foundation/EncryptUtil.h"

#include "foundation/StringUtil.h"

#include "DataCipherSettings.h"
#include "engine/base/Log.h"
#include "engine/platform/Base64.h"
#include "engine/platform/FileUtils.h"

#include <json/reader.h>
#include <json/writer.h>
#include <openssl/evp.h>

#include <cstdio>
#include <memory>
#include <sys/stat.h>

namespace {

// The AES block size in bytes; padding, cutting and the damage check must agree on it.
constexpr size_t kBlockSize = 16;

// Frees the context on every way out of runCipher, the failing ones included.
struct CipherContextDeleter {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextDeleter>;

// AES-128-CBC over whole blocks; the cipher adds and strips no padding of its
// own, so the output has the input's length.
Bytes runCipher(const unsigned char* input, size_t length, bool encrypt)
{
    // The length must be a multiple of 16, or the final step fails with padding off. Both callers
    // see to it: encipherToText pads up, decipher cuts down.
    Bytes output(length);
    if (length == 0)
        return output;
    CipherContext context(EVP_CIPHER_CTX_new());
    int written = 0;
    int finalWritten = 0;
    bool ok = context && EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, DATA_CIPHER_KEY,
                                           DATA_CIPHER_IV, encrypt ? 1 : 0) == 1;
    // Set after the init and before any data. With OpenSSL's default padding, 32 bytes would
    // encipher to 48, and deciphering would reject the zero-padded files.
    ok = ok && EVP_CIPHER_CTX_set_padding(context.get(), 0) == 1;
    ok = ok && EVP_CipherUpdate(context.get(), output.data(), &written, input, static_cast<int>(length)) == 1;
    ok = ok && EVP_CipherFinal_ex(context.get(), output.data() + written, &finalWritten) == 1;
    // Any other length counts as a failure too, so a partly filled buffer is not handed out.
    if (!ok || static_cast<size_t>(written + finalWritten) != length) {
        engine::log("EncryptUtil: the cipher failed on %zu bytes", length);
        return Bytes();
    }
    return output;
}

bool readWholeFile(const std::string& path, std::string& content)
{
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return false;
    char chunk[65536];
    size_t n;
    while ((n = std::fread(chunk, 1, sizeof chunk, file)) > 0)
        content.append(chunk, n);
    // fread gives 0 both at the end of the file and on an error; only ferror tells them apart.
    // After a failure `content` may hold the part read so far.
    const bool ok = !std::ferror(file);
    std::fclose(file);
    return ok;
}

// The file's text deciphered as the format says; each kind of damage it
// shows (a cut, text past the end) is logged once, naming the file, since
// the reader quietly keeps what it can.
Bytes decipherFile(const std::string& text, const std::string& path)
{
    engine::Base64Damage damage;
    const Bytes ciphertext = engine::base64Decode(text, damage);
    const auto report = [&path](const std::string& what) {
        engine::log("EncryptUtil: '%s' is damaged: %s", path.c_str(), what.c_str());
    };
    if (damage.cutGroup)
        report("its Base64 text ends inside a group");
    if (damage.loneCharacter)
        report("its Base64 text ends in a lone character, which is dropped");
    if (damage.textAfterPadding)
        report("the text after its '=' padding is ignored");
    // For 37 bytes the remainder is 5: these are reported here and dropped by decipher, which
    // keeps 32.
    if (ciphertext.size() % kBlockSize != 0)
        report(std::to_string(ciphertext.size() % kBlockSize) + " bytes after its last whole block are dropped");
    return EncryptUtil::decipher(ciphertext);
}

// False for a folder and for the empty path that a failed resource search gives, so both read as a
// missing file.
bool isRegularFile(const std::string& path)
{
    struct stat info;
    return !path.empty() && ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

} // namespace

std::string EncryptUtil::fullPathForFilename(const std::string& name, bool fromResources)
{
    if (fromResources)
        return engine::FileUtils::getInstance()->fullPathForFilename(name);
    return engine::FileUtils::getInstance()->getWritablePath() + name;
}

bool EncryptUtil::isFileExistWritablePath(const std::string& name)
{
    return isRegularFile(fullPathForFilename(name, false));
}

std::string EncryptUtil::encipherToText(const Bytes& plaintext)
{
    // Rounds up to whole blocks: 20 bytes give 35 / 16 * 16 = 32, 16 stay 16 and 0 stay 0.
    const size_t padded = (plaintext.size() + kBlockSize - 1) / kBlockSize * kBlockSize;
    // Filled with zeros first, so the bytes after the copied plaintext are the padding.
    Bytes buffer(padded, 0);
    std::copy(plaintext.begin(), plaintext.end(), buffer.begin());
    Bytes ciphertext = runCipher(buffer.data(), buffer.size(), true);
    return engine::base64Encode(ciphertext.data(), ciphertext.size());
}

Bytes EncryptUtil::decipherText(const std::string& fileText)
{
    return decipher(engine::base64Decode(fileText));
}

Bytes EncryptUtil::decipher(const Bytes& ciphertext)
{
    // Integer division rounds down to whole blocks; fewer than 16 bytes give an empty result.
    const size_t whole = ciphertext.size() / kBlockSize * kBlockSize;
    return runCipher(ciphertext.data(), whole, false);
}

Bytes EncryptUtil::getFileData(const std::string& path, bool enciphered)
{
    // Checked before opening, so a missing file stays silent while one that exists but cannot be
    // read is logged.
    if (!isRegularFile(path))
        return Bytes();
    std::string content;
    if (!readWholeFile(path, content)) {
        engine::log("EncryptUtil: cannot read '%s'", path.c_str());
        return Bytes();
    }
    if (enciphered)
        return decipherFile(content, path);
    return Bytes(content.begin(), content.end());
}

bool EncryptUtil::writeToFile(const Bytes& data, const std::string& path, bool enciphered)
{
    const std::string bytes = enciphered ? encipherToText(data) : std::string(data.begin(), data.end());
    // Written beside the target and renamed over it, so a failed or cut write
    // never leaves a half file where the old one was; a failure is logged.
    return engine::FileUtils::getInstance()->writeDataToFile(bytes, path);
}

Csv EncryptUtil::loadCsv(const std::string& name, bool fromResources, bool enciphered)
{
    Csv table;
    Bytes data = getFileData(fullPathForFilename(name, fromResources), enciphered);
    // The conversion to text ends at the first zero byte, which takes off the cipher's padding. A
    // syntax error is left in the table's getErrorText() for the caller.
    if (!data.empty())
        table.parse(StringUtil::dataToString(data));
    return table;
}

Json::Value EncryptUtil::loadJson(const std::string& name, bool fromResources, bool enciphered)
{
    Json::Value document;
    Bytes data = getFileData(fullPathForFilename(name, fromResources), enciphered);
    if (data.empty())
        return document;
    const std::string text = StringUtil::dataToString(data);
    Json::CharReaderBuilder builder;
    // Comments stay attached to the values, so the writer can put them out again when the document
    // is saved.
    builder["collectComments"] = true;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    std::string errors;
    // A syntax error keeps what the reader built before it; the getters of the
    // documents answer defaults for whatever is missing.
    reader->parse(text.data(), text.data() + text.size(), &document, &errors);
    return document;
}

bool EncryptUtil::writeJsonToFile(const Json::Value& document, const std::string& name, bool enciphered)
{
    Json::StreamWriterBuilder builder;
    builder["emitUTF8"] = true;
    const std::string text = Json::writeString(builder, document);
    // The path is always in the writable folder, so a document loaded from the resources is saved
    // as a separate file there.
    return writeToFile(Bytes(text.begin(), text.end()), fullPathForFilename(name, false), enciphered);
}
