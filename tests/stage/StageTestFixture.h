#pragma once

// Shared by the stage tests: the foundation's clean start, the search paths
// inside this folder's packed fixtures (tests/stage/assets), and tables of a
// test's own written into a resource folder of their own.

#include "foundation/EncryptUtil.h"
#include "foundation/TableCatalog.h"
#include "stage/StageMgr.h"

#include "tests/foundation/FoundationTestFixture.h"

#include <filesystem>
#include <map>
#include <string>

namespace test {

class StageTest : public FoundationTest {
protected:
    void SetUp() override
    {
        FoundationTest::SetUp();
        useResources(testResourceDir("stage"));
        StageMgr::getInstance()->reset();
        engine::Log::clear();
    }

    // Replaces the search paths by a folder that holds only `tables` (file
    // name -> LF text), stored as the game stores them: CR LF, enciphered
    // when the catalog says so.
    void useOwnTables(const std::map<std::string, std::string>& tables)
    {
        const std::string root = writableDir() + "own-resources";
        std::filesystem::create_directories(root + "/csv");
        for (const auto& [name, text] : tables) {
            std::string crlf;
            for (char c : text) {
                if (c == '\n')
                    crlf += '\r';
                crlf += c;
            }
            const bool enciphered = TableCatalog::storageOf(name) == TableStorage::Enciphered;
            ASSERT_TRUE(EncryptUtil::writeToFile(Bytes(crlf.begin(), crlf.end()), root + "/csv/" + name, enciphered));
        }
        useResources(root);
    }
};

} // namespace test
