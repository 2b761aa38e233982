#pragma once

#include "foundation/Bytes.h"
#include "foundation/Csv.h"

#include <json/value.h>

#include <string>

// The one place where the game reads and writes its data files: tables on the
// resource search paths and save documents in the writable folder, plain or
// through the data-file cipher.
//
// Enciphered file format: the plaintext, zero-padded to a multiple of 16 bytes
// (no padding when it already is one, the empty text included), enciphered
// with AES-128-CBC under the build settings' key and IV (every file starts its
// chain from that IV), stored as standard Base64 text on one line without a
// terminator. Readers of text cut the deciphered bytes at the first zero byte,
// so a plaintext must hold no zero byte of its own.
class EncryptUtil {
public:
    // With `fromResources`: the file's absolute path on the resource search
    // paths ("" when none holds it). Without: writable folder + name.
    static std::string fullPathForFilename(const std::string& name, bool fromResources);
    static bool isFileExistWritablePath(const std::string& name);

    // The whole file at `path`, deciphered when `enciphered`; empty (null)
    // when there is no file. Nothing is logged for a missing file; an
    // enciphered file cut short or with text past its end is read as the
    // format says and each kind of damage logged once with the path.
    static Bytes getFileData(const std::string& path, bool enciphered);

    // Replaces the file at `path` atomically (a temporary file in the same
    // folder, synced to the disk, renamed over it) with `data`, enciphered
    // when asked.
    // On failure returns false, logs the path and leaves the old file.
    static bool writeToFile(const Bytes& data, const std::string& path, bool enciphered);

    // A table: empty (no rows, no header) when the file is missing or empty.
    static Csv loadCsv(const std::string& name, bool fromResources, bool enciphered);
    // A JSON document: a null value when the file is missing or empty; a
    // syntax error leaves what the reader had built.
    static Json::Value loadJson(const std::string& name, bool fromResources, bool enciphered);
    // Writes the styled text of `document` to writable folder + name.
    static bool writeJsonToFile(const Json::Value& document, const std::string& name, bool enciphered);

    // The file format on its own, without the file. `encipherToText` gives
    // the Base64 text of the zero-padded ciphertext. `decipherText` skips
    // bytes outside the Base64 alphabet, stops at the first '=' and hands the
    // result to `decipher`, which deciphers the whole 16-byte blocks and
    // drops a shorter tail; the zero padding stays in the result.
    static std::string encipherToText(const Bytes& plaintext);
    static Bytes decipherText(const std::string& fileText);
    static Bytes decipher(const Bytes& ciphertext);
};
