/*
 * Checks the texts that TextMgr reads from Texts.csv and the string replacement in StringUtil.
 * TextMgr takes the column of the device's language when it reads the table and keeps it until
 * TextMgr::reset(). A test therefore writes the table and sets the language first, and only then
 * asks for a text. Nothing found gives an empty string rather than an error, and trouble with the
 * table goes to the log.
 */
#include "foundation/StringUtil.h"
#include "foundation/TextMgr.h"

#include "tests/foundation/ManagerTestFixture.h"

#include <string>

namespace {

using engine::Device;
using engine::LanguageType;

class TextMgrTest : public test::ManagerTest {};

// Cells hold the two characters backslash and n where a line break is meant.
const char* const kTexts = "TID,CN,EN,Note\r\n"
                           "TID_TWO_LINES,第一行\\n第二行,first\\nsecond,\\n\r\n"
                           "TID_BACKSLASH,前\\\\n后,before\\\\nafter,\r\n"
                           "TID_PLAIN,你好,Hello,ignored\r\n"
                           "TID_PLAIN,再见,Bye,a later row of the same id\r\n";

} // namespace

TEST_F(TextMgrTest, AnswersInTheDeviceLanguageWithLineBreaks)
{
    putTable("Texts.csv", kTexts);
    struct Case {
        LanguageType language;
        std::string twoLines;
        std::string backslash;
        std::string plain;
    };
    // In the TID_BACKSLASH cell two backslashes stand before the n. The second one and the n
    // become the line break, and the first stays as a character.
    const Case cases[] = {
        {LanguageType::CHINESE, "第一行\n第二行", "前\\\n后", "你好"},
        {LanguageType::OTHER, "first\nsecond", "before\\\nafter", "Hello"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plain);
        // Without the reset the second case would still get the texts of the first one's language.
        TextMgr::reset();
        Device::setCurrentLanguage(c.language);
        EXPECT_EQ(TextMgr::VALUE("TID_TWO_LINES"), c.twoLines);
        EXPECT_EQ(TextMgr::VALUE("TID_BACKSLASH"), c.backslash);
        EXPECT_EQ(TextMgr::VALUE("TID_PLAIN"), c.plain); // the first row of an id holds
        EXPECT_EQ(TextMgr::VALUE("TID_UNKNOWN"), "");
        // The lookup leaves the stored text as it is.
        EXPECT_EQ(TextMgr::getInstance()->getValue("TID_TWO_LINES"), c.twoLines);
    }
}

TEST_F(TextMgrTest, TheLanguageIsTheOneInForceWhenTheTableIsRead)
{
    putTable("Texts.csv", kTexts);
    Device::setCurrentLanguage(LanguageType::OTHER);
    EXPECT_EQ(TextMgr::VALUE("TID_PLAIN"), "Hello");
    Device::setCurrentLanguage(LanguageType::CHINESE);
    // No reset since the first question, so the new language has no effect on the texts already
    // read.
    EXPECT_EQ(TextMgr::VALUE("TID_PLAIN"), "Hello");
}

TEST_F(TextMgrTest, AMissingTableOrLanguageColumnGivesEmptyTextsAndALogLine)
{
    Device::setCurrentLanguage(LanguageType::OTHER);
    EXPECT_EQ(TextMgr::VALUE("TID_PLAIN"), "");
    EXPECT_TRUE(engine::Log::contains("table Texts.csv: missing or empty"));

    // Only the device's language column is read: a table without "EN" still
    // serves a Chinese device.
    putTable("Texts.csv", "TID,CN\r\nTID_PLAIN,你好\r\n");
    struct Case {
        LanguageType language;
        std::string text;
    };
    // An empty expected text doubles as the sign that the lookup of the language column fails; the
    // log is checked against it.
    for (const Case& c : {Case{LanguageType::OTHER, ""}, Case{LanguageType::CHINESE, "你好"}}) {
        SCOPED_TRACE(c.text);
        engine::Log::clear();
        // The next question has to read the new table; an instance kept from before would go on
        // answering from what it read earlier.
        TextMgr::reset();
        Device::setCurrentLanguage(c.language);
        EXPECT_EQ(TextMgr::VALUE("TID_PLAIN"), c.text);
        EXPECT_EQ(engine::Log::contains("table Texts.csv, row 1: can't return this value (doesn't exist)"),
                  c.text.empty());
    }
}

TEST(StringUtilTest, StringReplaceReplacesEveryOccurrenceOnce)
{
    struct Case {
        std::string text;
        std::string search;
        std::string replacement;
        std::string expected;
    };
    // The search goes on behind each replacement. "xxx" becomes "yx" because the first two letters
    // are used up and a single x is left, and "aaa" ends with six letters instead of growing
    // without end.
    const Case cases[] = {
        {"aaa", "a", "aa", "aaaaaa"},          // a replacement holding the search is not matched again
        {"a\\nb\\n", "\\n", "\n", "a\nb\n"},
        {"abab", "ab", "", ""},
        {"abc", "", "x", "abc"},               // an empty search changes nothing
        {"abc", "d", "x", "abc"},
        {"xxx", "xx", "y", "yx"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text + " / " + c.search);
        // stringReplace changes its argument, so it works on a copy of the case's text.
        std::string text = c.text;
        StringUtil::stringReplace(text, c.search, c.replacement);
        EXPECT_EQ(text, c.expected);
    }
}
