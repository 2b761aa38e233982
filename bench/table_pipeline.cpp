// How fast a table goes from an enciphered file to parsed rows. Builds a
// 300 KB table, enciphers it as the asset packer does, then times each step
// of reading it (Base64 decode, AES-128-CBC decipher, cut at the zero byte,
// CSV parse, and the whole load from a file) beside OpenSSL deciphering the
// same bytes directly, with nothing around it, in the same run.
#include "foundation/Csv.h"
#include "foundation/EncryptUtil.h"
#include "foundation/StringUtil.h"

#include "DataCipherSettings.h"
#include "engine/platform/Base64.h"
#include "engine/platform/FileUtils.h"

#include <openssl/evp.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {

constexpr size_t kTableBytes = 300 * 1024;
constexpr double kSecondsPerStep = 1.0;

std::string makeTable()
{
    std::string text = "ID,Name,Text,Value,Flag\r\n";
    for (int i = 0; text.size() < kTableBytes; ++i) {
        text += "TID_S_01_01_OBJ_" + std::to_string(i) + ",名字" + std::to_string(i) +
                ",\"a text, with \"\"quotes\"\" and a comma\"," + std::to_string(i * 7) + "," +
                std::to_string(i % 2) + "\r\n";
    }
    return text;
}

// Runs `step` again and again for kSecondsPerStep and gives the MB/s of
// `bytes` in the fastest run: the machine is shared, and the best run is the
// one least disturbed by others.
template <typename Step>
double megabytesPerSecond(size_t bytes, Step step)
{
    using Clock = std::chrono::steady_clock;
    step(); // warm up
    double best = 1e300;
    const Clock::time_point start = Clock::now();
    do {
        const Clock::time_point before = Clock::now();
        step();
        best = std::min(best, std::chrono::duration<double>(Clock::now() - before).count());
    } while (std::chrono::duration<double>(Clock::now() - start).count() < kSecondsPerStep);
    return static_cast<double>(bytes) / best / 1e6;
}

volatile size_t g_sink; // keeps the work from being optimised away

} // namespace

int main()
{
    const std::string table = makeTable();
    const Bytes plaintext(table.begin(), table.end());
    const std::string fileText = EncryptUtil::encipherToText(plaintext);
    const Bytes ciphertext = engine::base64Decode(fileText);
    const Bytes deciphered = EncryptUtil::decipher(ciphertext);
    const std::string text = StringUtil::dataToString(deciphered);

    char folder[] = "/tmp/zarbo-bench-XXXXXX";
    if (!::mkdtemp(folder))
        return 1;
    engine::FileUtils::getInstance()->setWritablePath(folder);
    if (!EncryptUtil::writeToFile(plaintext, EncryptUtil::fullPathForFilename("Table.csv", false), true))
        return 1;

    std::printf("table: %zu bytes of text, %zu rows, file of %zu bytes\n", table.size(),
                [&] { Csv csv; csv.parse(text); return csv.getRowCount(); }(), fileText.size());

    const double decode = megabytesPerSecond(fileText.size(), [&] { g_sink = engine::base64Decode(fileText).size(); });
    const double decipher = megabytesPerSecond(ciphertext.size(), [&] { g_sink = EncryptUtil::decipher(ciphertext).size(); });
    const double cut = megabytesPerSecond(deciphered.size(), [&] { g_sink = StringUtil::dataToString(deciphered).size(); });
    const double parse = megabytesPerSecond(text.size(), [&] {
        Csv csv;
        csv.parse(text);
        g_sink = csv.getRowCount();
    });
    const double whole = megabytesPerSecond(table.size(), [&] {
        g_sink = EncryptUtil::loadCsv("Table.csv", false, true).getRowCount();
    });

    // OpenSSL on its own: one context, one output buffer made beforehand.
    Bytes out(ciphertext.size() + 16);
    EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
    const double raw = megabytesPerSecond(ciphertext.size(), [&] {
        int written = 0;
        int last = 0;
        EVP_DecryptInit_ex(context, EVP_aes_128_cbc(), nullptr, DATA_CIPHER_KEY, DATA_CIPHER_IV);
        EVP_CIPHER_CTX_set_padding(context, 0);
        EVP_DecryptUpdate(context, out.data(), &written, ciphertext.data(), static_cast<int>(ciphertext.size()));
        EVP_DecryptFinal_ex(context, out.data() + written, &last);
        g_sink = static_cast<size_t>(written + last);
    });
    EVP_CIPHER_CTX_free(context);

    std::printf("%-34s %10s\n", "step (MB/s of the step's input)", "MB/s");
    std::printf("%-34s %10.1f\n", "Base64 decode", decode);
    std::printf("%-34s %10.1f\n", "AES-128-CBC decipher", decipher);
    std::printf("%-34s %10.1f\n", "cut at the first zero byte", cut);
    std::printf("%-34s %10.1f\n", "CSV parse", parse);
    std::printf("%-34s %10.1f\n", "whole loadCsv from the file", whole);
    std::printf("%-34s %10.1f\n", "OpenSSL raw decipher", raw);
    std::printf("decipher step / OpenSSL raw: %.2f\n", decipher / raw);
    std::printf("whole load / OpenSSL raw:    %.4f (the whole load of the table takes %.2f ms)\n", whole / raw,
                static_cast<double>(table.size()) / whole / 1e3);

    engine::FileUtils::getInstance()->reset();
    std::remove((std::string(folder) + "/Table.csv").c_str());
    ::rmdir(folder);
    return 0;
}
