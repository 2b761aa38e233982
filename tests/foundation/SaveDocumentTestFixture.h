#pragma once

// For tests of the save documents: the player data and the stage progress
// start afresh, with an empty writable folder of their own.

#include "foundation/DataMgr.h"
#include "foundation/EncryptUtil.h"
#include "foundation/StageData.h"
#include "foundation/StringUtil.h"

#include "engine/platform/UserDefault.h"

#include "tests/foundation/FoundationTestFixture.h"

#include <json/reader.h>
#include <json/value.h>

#include <memory>
#include <string>

namespace test {

class SaveDocumentTest : public FoundationTest {
protected:
    void SetUp() override
    {
        FoundationTest::SetUp();
        resetDocuments();
    }

    void TearDown() override
    {
        resetDocuments();
        FoundationTest::TearDown();
    }

    static void resetDocuments()
    {
        DataMgr::reset();
        StageData::reset();
        engine::UserDefault::getInstance()->reset();
    }

    std::string documentPath(const std::string& name) const { return writableDir() + name; }

    // Writes `jsonText` as the enciphered document `name`.
    void putDocument(const std::string& name, const std::string& jsonText) const
    {
        ASSERT_TRUE(EncryptUtil::writeToFile(Bytes(jsonText.begin(), jsonText.end()), documentPath(name), true));
    }

    // The document on disk, deciphered and parsed strictly; null when absent.
    Json::Value documentOnDisk(const std::string& name) const
    {
        const Bytes data = EncryptUtil::getFileData(documentPath(name), true);
        const std::string text = StringUtil::dataToString(data);
        return parse(text);
    }

    static Json::Value parse(const std::string& text)
    {
        Json::Value value;
        if (text.empty())
            return value;
        Json::CharReaderBuilder builder;
        builder["failIfExtra"] = true;
        std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
        std::string errors;
        EXPECT_TRUE(reader->parse(text.data(), text.data() + text.size(), &value, &errors)) << errors << text;
        return value;
    }
};

} // namespace test
