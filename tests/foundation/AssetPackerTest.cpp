/*
 * Runs the asset packer program as a child process on small source trees and checks its exit code,
 * its messages and the folder it writes. put lays a source file under m_assets, pack runs the tool
 * and gathers its output, and packedText reads a result back through the game's own EncryptUtil,
 * so packer and reader are tested against each other. A refused source must give exit code 1 and
 * leave the output as it was. The packer binary has to be built under test::binaryDir() before
 * these tests run.
 */
#include "foundation/EncryptUtil.h"
#include "foundation/ResourcePaths.h"
#include "foundation/StringUtil.h"

#include "tests/foundation/FoundationTestFixture.h"

#include <cstdio>
#include <filesystem>
#include <sys/wait.h>

namespace fs = std::filesystem;

namespace {

struct PackResult {
    // -1 when the command could not be started or did not exit normally, a value that matches
    // neither the 0 nor the 1 the tests expect.
    int exitCode;
    std::string output;
};

class AssetPackerTest : public test::FoundationTest {
protected:
    // m_out is only named here, not created: the packer makes it, and the refusal tests check that
    // it does not exist.
    void SetUp() override
    {
        test::FoundationTest::SetUp();
        m_assets = writableDir() + "assets";
        m_out = writableDir() + "out";
        fs::create_directories(m_assets);
    }

    void put(const std::string& relative, const std::string& contents)
    {
        test::writeFile(m_assets + "/" + relative, contents);
    }

    // `options` goes into the command unquoted so that it can hold several words; a path inside it
    // has to bring its own quotes. 2>&1 joins the error stream to the pipe, so messages are found
    // whichever stream they use.
    PackResult pack(const std::string& options = "")
    {
        const std::string packer = test::binaryDir() + "/tools/asset-packer/zarbo-asset-packer";
        const std::string command = "'" + packer + "' " + options + " '" + m_assets + "' '" + m_out + "' 2>&1";
        PackResult result{-1, ""};
        std::FILE* pipe = ::popen(command.c_str(), "r");
        if (!pipe)
            return result;
        char buffer[4096];
        size_t n;
        // The output is read to its end before pclose, which closes the pipe and waits for the
        // child.
        while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
            result.output.append(buffer, n);
        const int status = ::pclose(pipe);
        // WEXITSTATUS has a meaning only when WIFEXITED holds, for example not after a kill by a
        // signal.
        result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return result;
    }

    // `enciphered` tells the reader whether to decipher, so the caller has to know which form the
    // table is packed in.
    std::string packedText(const std::string& relative, bool enciphered)
    {
        return StringUtil::dataToString(EncryptUtil::getFileData(m_out + "/" + relative, enciphered));
    }

    std::string m_assets;
    std::string m_out;
};

} // namespace

TEST_F(AssetPackerTest, RefusesSourcesTheReaderWouldCutShortOrMisread)
{
    // Source files and the complaint they must cause; `message` is searched for directly after the
    // assets path, which pins the reported file and line too.
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, std::string>> files;
        std::string message; // after the assets folder
    };
    // Built by count, because a "\0" literal would convert to an empty string.
    const std::string nul(1, '\0');
    const std::vector<Case> cases = {
        {"zero byte", {{"csv/Stage.csv", "ID\n1" + nul + "\n"}}, "/csv/Stage.csv:2: zero byte"},
        {"zero byte in a quoted field", {{"csv/Stage.csv", "ID\n\"a" + nul + "\"\n"}}, "/csv/Stage.csv:2: zero byte"},
        {"carriage return", {{"csv/Stage.csv", "ID\r\n1\n"}}, "/csv/Stage.csv:1: carriage return"},
        {"empty line", {{"csv/Stage.csv", "ID\n\n1\n"}}, "/csv/Stage.csv:2: empty line"},
        {"empty line at the end", {{"csv/Stage.csv", "ID\n1\n\n"}}, "/csv/Stage.csv:3: empty line"},
        {"unclosed quote", {{"csv/Stage.csv", "ID,Name\n1,\"abc\n2,x\n"}},
         "/csv/Stage.csv:2: quoted field is not closed"},
        {"text after a closing quote", {{"csv/Stage.csv", "ID\n\"a\"b\n"}},
         "/csv/Stage.csv:2: closing quote not followed by ',' or the line end"},
        {"record narrower than the header, lines counted through a quoted LF",
         {{"csv/Stage.csv", "ID,Text\n1,\"a\nb\"\n2\n"}}, "/csv/Stage.csv:4: 1 cells where the header has 2"},
        {"duplicate column", {{"csv/Stage.csv", "ID,ID\n1,2\n"}}, "/csv/Stage.csv:1: column 'ID' appears twice"},
        {"byte order mark", {{"csv/Stage.csv", "\xEF\xBB\xBFID\n1\n"}}, "/csv/Stage.csv:1: byte order mark"},
        {"empty file", {{"csv/Stage.csv", ""}}, "/csv/Stage.csv: no header row"},
        {"unknown table", {{"csv/Stages.csv", "ID\n1\n"}}, "/csv/Stages.csv: Stages.csv is not a table of the game"},
        {"duplicate id across fragments",
         {{"csv/Texts/a.csv", "ID,zh\nT1,x\nT2,y\n"}, {"csv/Texts/b.csv", "ID,zh\nT3,z\nT2,w\n"}},
         "/csv/Texts/b.csv:3: id 'T2' is already in " /* a.csv:3 */},
        {"duplicate id inside one fragment", {{"csv/Texts/a.csv", "ID,zh\nT1,x\nT1,y\n"}},
         "/csv/Texts/a.csv:3: id 'T1' is already in "},
        {"fragments with different headers", {{"csv/Texts/a.csv", "ID,zh\nT1,x\n"}, {"csv/Texts/b.csv", "ID,en\nT2,y\n"}},
         "/csv/Texts/b.csv:1: header differs"},
        {"table authored twice", {{"csv/Texts.csv", "ID\n1\n"}, {"csv/Texts/a.csv", "ID\n2\n"}},
         "/csv/Texts: Texts.csv is also authored as one file"},
        {"table outside csv/", {{"res/Sound.csv", "ID\n1\n"}}, "/res/Sound.csv: tables belong in csv/"},
        {"unknown top folder", {{"images/a.png", "x"}}, "/images: not a resource folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts from an empty tree; a bad file left from the previous case would be refused as
        // well and could hide a missing check.
        fs::remove_all(m_assets);
        fs::create_directories(m_assets);
        for (const auto& [path, contents] : c.files)
            put(path, contents);
        const PackResult result = pack();
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_NE(result.output.find(m_assets + c.message), std::string::npos) << result.output;
        // The output folder is never cleared in this loop, so a case that wrote anything would
        // also fail the ones after it.
        EXPECT_FALSE(fs::exists(m_out)); // nothing written
    }
}

TEST_F(AssetPackerTest, WritesTheRuntimeLayout)
{
    put("README.md", "about the sources");
    // Doubled quotes stand for one quote, so the third cell is: a, "b". The next record has a line
    // feed inside quotes, which must not be treated as a line end.
    put("csv/Stage.csv", "ID,Name,Note\n1,海边,\"a, \"\"b\"\"\"\n2,Cave,\"two\nlines\"\n");
    put("csv/Sound.csv", "ID,Name\nclick,click.mp3\n");
    // Written before a_menu.csv, yet T1 has to come first in the merged table, so the order of
    // creation does not count.
    put("csv/Texts/b_stage.csv", "ID,zh\nT2,二\n");
    put("csv/Texts/a_menu.csv", "ID,zh\nT1,一\n");
    put("scenes/ui/layer_exit.csb", "ui");
    put("scenes/scene/stage_01_01/scene_01_01_01.csb", "scene");
    put("res/common/colorHSL.fsh", "shader");
    // The length of 5 keeps the zero byte and the byte after it, which a plain literal would lose;
    // sound files must be copied unchanged.
    put("sound/click.mp3", std::string("ID3\0\1", 5));
    put("json/config.json", "{}");
    put("walkthroughs/stage_01_01.txt", "tap x");
    put("scenes/.hidden", "editor state");

    const PackResult result = pack();
    ASSERT_EQ(result.exitCode, 0) << result.output;

    // Enciphered: one line of Base64 holding the CR LF text; LF inside quotes stays.
    const std::string stage = test::readFile(m_out + "/csv/Stage.csv");
    // Base64 uses no comma, so finding one, or any line break, would mean that plain text had been
    // written.
    EXPECT_EQ(stage.find_first_of("\r\n,"), std::string::npos);
    EXPECT_EQ(packedText("csv/Stage.csv", true), "ID,Name,Note\r\n1,海边,\"a, \"\"b\"\"\"\r\n2,Cave,\"two\nlines\"\r\n");
    // Plain: CR LF, nothing else changed.
    EXPECT_EQ(test::readFile(m_out + "/csv/Sound.csv"), "ID,Name\r\nclick,click.mp3\r\n");
    // Fragments merge in file-name order under the folder's name.
    EXPECT_EQ(packedText("csv/Texts.csv", true), "ID,zh\r\nT1,一\r\nT2,二\r\n");

    // What lies under scenes/ is packed under this folder name instead, with the inner folders
    // kept.
    const std::string editor = ResourcePaths::editorFolder();
    EXPECT_EQ(test::readFile(m_out + "/" + editor + "/ui/layer_exit.csb"), "ui");
    EXPECT_EQ(test::readFile(m_out + "/" + editor + "/scene/stage_01_01/scene_01_01_01.csb"), "scene");
    EXPECT_EQ(test::readFile(m_out + "/res/common/colorHSL.fsh"), "shader");
    EXPECT_EQ(test::readFile(m_out + "/sound/click.mp3"), std::string("ID3\0\1", 5));
    EXPECT_EQ(test::readFile(m_out + "/json/config.json"), "{}");
    // The read-me and the walkthroughs are accepted as sources but not packed; "scenes" and
    // "csv/Texts" are absent because their content moved elsewhere.
    for (const char* absent : {"walkthroughs", "README.md", "scenes", "csv/Texts"})
        EXPECT_FALSE(fs::exists(m_out + "/" + absent)) << absent;
    EXPECT_FALSE(fs::exists(m_out + "/" + editor + "/.hidden"));

    // The game finds each file by name on its search paths.
    useResources(m_out);
    // The names are given without folders, so the packed layout has to match the search paths that
    // useResources sets up.
    for (const char* name : {"Stage.csv", "layer_exit.csb", "scene_01_01_01.csb", "colorHSL.fsh", "click.mp3"})
        EXPECT_FALSE(engine::FileUtils::getInstance()->fullPathForFilename(name).empty()) << name;
}

TEST_F(AssetPackerTest, RepackingDropsRemovedSourcesAndARefusalKeepsTheLastGoodOutput)
{
    put("csv/Sound.csv", "ID\n1\n");
    put("res/old.txt", "old");
    ASSERT_EQ(pack().exitCode, 0);
    // The second run meets an output folder the packer made itself, which it accepts. old.txt must
    // go from there, so the result mirrors the sources rather than adding to earlier runs.
    fs::remove(m_assets + "/res/old.txt");
    put("res/new.txt", "new");
    ASSERT_EQ(pack().exitCode, 0);
    EXPECT_FALSE(fs::exists(m_out + "/res/old.txt"));
    EXPECT_TRUE(fs::exists(m_out + "/res/new.txt"));

    put("csv/Sound.csv", "ID\n\n");
    EXPECT_EQ(pack().exitCode, 1);
    EXPECT_EQ(test::readFile(m_out + "/csv/Sound.csv"), "ID\r\n1\r\n");
    EXPECT_TRUE(fs::exists(m_out + "/res/new.txt"));
}

TEST_F(AssetPackerTest, LeavesAFolderItDidNotMakeAlone)
{
    put("res/a.txt", "a");
    // The output folder exists before the first run and holds a file the packer knows nothing
    // about. As repacking drops what has no source, going ahead here would lose that file.
    test::writeFile(m_out + "/precious.txt", "mine");
    const PackResult result = pack();
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.output.find("was not made by the packer"), std::string::npos) << result.output;
    EXPECT_EQ(test::readFile(m_out + "/precious.txt"), "mine");
}

TEST_F(AssetPackerTest, FrameListsGoToTheAtlasToolForTheirRuntimeFolder)
{
    put("scenes/ui/item1.frames", "prop_key.png\nprop_rope.png\n");
    put("res/common/bubble.frames", "bubble.png\n");
    // A stand-in for the atlas tool: writes <folder>/<list name>.plist holding the list.
    const std::string tool = writableDir() + "fake-atlas-tool.sh";
    // The script's exit status is that of its last line, so it succeeds for any list except one
    // named "broken". Copying the list into the .plist shows which list the tool received and for
    // which folder.
    test::writeFile(tool, "#!/bin/sh\nname=$(basename \"$1\" .frames)\ncp \"$1\" \"$2/$name.plist\"\n"
                          "[ \"$name\" != broken ]\n");
    // The packer runs the script as a program, which needs the execute permission.
    fs::permissions(tool, fs::perms::owner_all);

    const PackResult result = pack("--atlas-tool '" + tool + "'");
    ASSERT_EQ(result.exitCode, 0) << result.output;
    const std::string editor = ResourcePaths::editorFolder();
    EXPECT_EQ(test::readFile(m_out + "/" + editor + "/ui/item1.plist"), "prop_key.png\nprop_rope.png\n");
    EXPECT_EQ(test::readFile(m_out + "/res/common/bubble.plist"), "bubble.png\n");
    EXPECT_FALSE(fs::exists(m_out + "/" + editor + "/ui/item1.frames")); // lists are not shipped

    // The script still writes broken.plist before it fails, so the refusal has to come from its
    // exit status, not from a missing file.
    put("scenes/ui/broken.frames", "x\n");
    const PackResult refused = pack("--atlas-tool '" + tool + "'");
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_NE(refused.output.find(m_assets + "/scenes/ui/broken.frames: the atlas tool refused the frame list"),
              std::string::npos)
        << refused.output;

    // Without a tool the lists are only counted.
    const PackResult withoutTool = pack();
    // The three are item1, bubble and broken. The last is no error here, since without a tool the
    // lists are not processed.
    EXPECT_EQ(withoutTool.exitCode, 0);
    EXPECT_NE(withoutTool.output.find("no atlas tool, so 3 placeholder atlases are missing"), std::string::npos);
}
