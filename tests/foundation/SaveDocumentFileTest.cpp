/*
 * Tests the save documents as bytes on disk: another program can decipher them, a damaged one is
 * moved to a ".bad" name, and a failed write leaves the old file in place. Data is changed through
 * DataMgr and StageData and then compared with the files at documentPath(). DataMgr::reset()
 * stands for a restart of the game: the next getInstance() reads the document again, so a prepared
 * file must be in place before that call.
 */
#include "DataCipherSettings.h"

#include "tests/foundation/SaveDocumentTestFixture.h"

#include <cstdio>
#include <cstring>
#include <filesystem>

namespace {

using SaveDocumentFileTest = test::SaveDocumentTest;

// Gives 32 lower-case digits for the command line. The parameter is a reference to an array of
// exactly 16 bytes, so a key or IV of another size does not compile.
std::string hex(const unsigned char (&bytes)[16])
{
    std::string text;
    // Two digits and the terminating zero. "%02x" keeps the leading zero, so byte 10 gives "0a"
    // and later digits do not shift.
    char digits[3];
    for (unsigned char byte : bytes) {
        std::snprintf(digits, sizeof digits, "%02x", byte);
        text += digits;
    }
    return text;
}

// Runs a shell command and gives its standard output.
std::string runCommand(const std::string& command)
{
    // Stays empty when the command cannot be started; the exit status is not looked at, so callers
    // must check the output.
    std::string output;
    std::FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr)
        return output;
    char chunk[4096];
    size_t n;
    // Appends by count and not as a C string, because the deciphered output can hold the zero
    // bytes of the padding.
    while ((n = std::fread(chunk, 1, sizeof chunk, pipe)) > 0)
        output.append(chunk, n);
    ::pclose(pipe);
    return output;
}

} // namespace

TEST_F(SaveDocumentFileTest, TheOpenSslCommandLineDeciphersTheDocument)
{
    if (std::system("command -v openssl > /dev/null 2>&1") != 0)
        GTEST_SKIP() << "no openssl command line";
    // Puts known values into both documents, which are looked up again in the deciphered text
    // below.
    DataMgr* data = DataMgr::getInstance();
    data->setHint(11);
    data->getAchievement("cj_03");
    StageData::getInstance()->stageCompleted(2);

    for (const char* name : {"user_data.dt", "stage.dt"}) {
        SCOPED_TRACE(name);
        // One line of standard Base64, no line end.
        const std::string file = test::readFile(documentPath(name));
        ASSERT_FALSE(file.empty());
        EXPECT_EQ(file.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
                  std::string::npos);
        EXPECT_EQ(file.size() % 4, 0u);

        // AES-128-CBC without the cipher's own padding; the zero padding
        // stays and is cut off here.
        const std::string plain = runCommand("openssl enc -d -aes-128-cbc -nopad -base64 -A -K " +
                                             hex(DATA_CIPHER_KEY) + " -iv " + hex(DATA_CIPHER_IV) + " -in '" +
                                             documentPath(name) + "'");
        ASSERT_EQ(plain.size() % 16, 0u);
        // Needed beside the check above, since an empty output also has a size divisible by 16.
        ASSERT_FALSE(plain.empty());
        // A text of 30 bytes comes as 32 with two zeros, and is cut at the first. A text that
        // fills its last block has no zero, and the whole output is kept.
        const std::string text = plain.substr(0, plain.find('\0'));
        EXPECT_EQ(plain.find_first_not_of('\0', text.size()), std::string::npos);
        // Fewer than 16 zeros means that no whole block of padding was added.
        EXPECT_LT(plain.size() - text.size(), 16u);

        const Json::Value document = parse(text);
        if (std::string(name) == "user_data.dt") {
            EXPECT_EQ(document, data->getDocument());
            EXPECT_EQ(document["hint"], 11);
            EXPECT_EQ(document["GetAchievement_cj_03"], true);
        } else {
            EXPECT_EQ(document["stage"]["2"]["completed"], true);
        }
    }
}

TEST_F(SaveDocumentFileTest, ADamagedDocumentIsKeptAsideOnceAndDefaultsAreUsed)
{
    struct Case {
        const char* name;
        std::string fileBytes;  // exactly what lies on disk
    };
    const auto enciphered = [](const std::string& plain) {
        return EncryptUtil::encipherToText(Bytes(plain.begin(), plain.end()));
    };
    // The cases break at different stages: the Base64 text, the JSON text, or the kind of value.
    // 21 characters are five Base64 groups of four and one left over; "[3, 9]" is valid JSON but
    // not an object.
    const Case cases[] = {
        {"not Base64 at all", "this is not a save document\n"},
        {"empty file", ""},
        {"cut Base64", enciphered(R"({"hint": 3, "game_times": 9})").substr(0, 21)},
        {"not JSON", enciphered("hint = 3")},
        {"cut JSON", enciphered(R"({"hint": 3, "game_ti)")},
        {"an array", enciphered("[3, 9]")},
        {"garbage after the object", enciphered(R"({"hint": 3} x)")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Reset before the file is written, so the getInstance() below loads this case's bytes and
        // not the state of the case before.
        DataMgr::reset();
        engine::Log::clear();
        // Removes the copy of the case before, so the one found below was made by this load.
        std::filesystem::remove(documentPath("user_data.dt.bad"));
        test::writeFile(documentPath("user_data.dt"), c.fileBytes);

        DataMgr* data = DataMgr::getInstance();
        // The defaults 5 and 0 differ from the 3 and 9 in the damaged texts, so values taken from
        // a half-read document would show.
        EXPECT_EQ(data->getHint(), 5);
        EXPECT_EQ(data->getGameTimes(), 0);
        EXPECT_EQ(engine::Log::count("save document user_data.dt"), 1u);
        EXPECT_TRUE(engine::Log::contains("user_data.dt.bad"));
        EXPECT_FALSE(std::filesystem::exists(documentPath("user_data.dt")));
        EXPECT_EQ(test::readFile(documentPath("user_data.dt.bad")), c.fileBytes);

        // Defaults are written over it; the kept copy stays as it was.
        data->gameTimesRaiseOne();
        EXPECT_EQ(documentOnDisk("user_data.dt")["game_times"], 1);
        EXPECT_EQ(test::readFile(documentPath("user_data.dt.bad")), c.fileBytes);
        DataMgr::reset();
        DataMgr::getInstance();
        // The log was not cleared since the first load, so a count of still one means that the
        // rewritten document loaded without a second complaint.
        EXPECT_EQ(engine::Log::count("save document user_data.dt"), 1u);
    }

    // The stage progress is kept aside the same way.
    test::writeFile(documentPath("stage.dt"), "garbage");
    // The first use of StageData in this test, so the garbage is what it loads.
    EXPECT_EQ(StageData::getInstance()->getUnlockedStage(), 1);
    EXPECT_EQ(test::readFile(documentPath("stage.dt.bad")), "garbage");
}

TEST_F(SaveDocumentFileTest, AnInterruptedWriteLeavesTheOldDocumentReadable)
{
    DataMgr::getInstance()->setHint(7);
    const std::string before = test::readFile(documentPath("user_data.dt"));

    // A crash part way through a write leaves a cut temporary file beside
    // the document, never a cut document.
    test::writeFile(documentPath("user_data.dt.tmp"), before.substr(0, before.size() / 2));
    DataMgr::reset();
    EXPECT_EQ(DataMgr::getInstance()->getHint(), 7);

    // A write that cannot finish keeps the old file and the change in memory.
    std::filesystem::remove(documentPath("user_data.dt.tmp"));
    // A folder under the temporary file's name keeps a file from being opened there, which makes
    // the next write fail.
    std::filesystem::create_directory(documentPath("user_data.dt.tmp"));
    DataMgr::getInstance()->setHint(2);
    EXPECT_EQ(DataMgr::getInstance()->getHint(), 2);
    EXPECT_EQ(test::readFile(documentPath("user_data.dt")), before);
    EXPECT_TRUE(engine::Log::contains("cannot write"));

    // The next change writes the whole document again.
    std::filesystem::remove(documentPath("user_data.dt.tmp"));
    DataMgr::getInstance()->gameTimesRaiseOne();
    DataMgr::reset();
    // The hint 2 was so far only in memory; raising the game count wrote it too, and it is read
    // back from disk here.
    EXPECT_EQ(DataMgr::getInstance()->getHint(), 2);
    EXPECT_EQ(DataMgr::getInstance()->getGameTimes(), 1);
    // None of the loads above took the document for a damaged one.
    EXPECT_FALSE(std::filesystem::exists(documentPath("user_data.dt.bad")));
}
