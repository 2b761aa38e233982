// The data check: every stage with a class against assets/, and the check
// itself on a fixture stage (tests/stages/fixtures) with faults put in.
#include "tests/foundation/FoundationTestFixture.h"
#include "tests/stages/StageDataCheck.h"
#include "tests/stages/StageSourceScan.h"

#include "app/StageRegistry.h"
#include "stage/StageMgr.h"

#include "engine/base/Director.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

using test::sourceDir;

std::string fixtureDir() { return sourceDir() + "/tests/stages/fixtures"; }

// Read once for the whole test run and kept, so the tests share one text and the reference stays
// valid.
const std::string& toolkitHeaders()
{
    static const std::string headers = readToolkitHeaders(sourceDir() + "/stage");
    return headers;
}

// The id only picks files of the fixture sources by name. It is independent of the data they are
// held against: the tests below check the names of stages 9 and 15 against the data of chapter 9,
// stage 2.
StageNames fixtureSourceNames(int stageId)
{
    return scanStageSources(readStageSources(fixtureDir() + "/sources", stageId), toolkitHeaders());
}

// A file that can't be opened reads as "", so in FixtureCopy a wrong path shows up as text that
// isn't found.
std::string readText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every line gets its own line break, so no faults gives "" and the number of breaks equals the
// number of faults, which the tests below count.
std::string joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

// A folder of its own, gone with the test.
class TemporaryFolder {
public:
    TemporaryFolder()
    {
        // mkdtemp writes the folder's real name over the six X's in place, so it needs a writable
        // string. m_path is set only when the folder was made.
        std::string pattern = (fs::temp_directory_path() / "zarbo-data-check-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr)
            m_path = pattern;
    }
    ~TemporaryFolder()
    {
        // With an error_code a failed removal is reported rather than thrown; an exception leaving
        // a destructor would end the whole test run.
        std::error_code ignored;
        fs::remove_all(m_path, ignored);
    }
    const std::string& path() const { return m_path; }
    void write(const std::string& relative, const std::string& text) const
    {
        // The parent folders have to exist before the stream opens, as ofstream makes none. The
        // stream is a temporary, so the file is flushed and closed by the end of the next
        // statement and can be read straight after.
        fs::create_directories(fs::path(m_path + "/" + relative).parent_path());
        std::ofstream(m_path + "/" + relative, std::ios::binary) << text;
    }

private:
    std::string m_path;
};

// The fixture stage's data copied to a folder of its own, to be spoilt.
class FixtureCopy : public TemporaryFolder {
public:
    // The base class has made the folder by the time this runs. The contents of stage_09_02 go
    // straight into it, so csv/ and scenes/ lie at its top, where StageDataCheck looks for them.
    FixtureCopy() { fs::copy(fixtureDir() + "/stage_09_02", path(), fs::copy_options::recursive); }
    // Replaces the first `from` in the file at `relative` by `to`.
    bool replace(const std::string& relative, const std::string& from, const std::string& to) const
    {
        const std::string file = path() + "/" + relative;
        std::string text = readText(file);
        // Only the first match is changed, so a caller passes enough of the surrounding text to
        // hit the right place: "Key,Door" rather than "Key".
        const size_t at = text.find(from);
        // The caller has to test this result: a text that is no longer in the fixture would
        // otherwise leave the data whole and the case without a fault to find.
        if (at == std::string::npos)
            return false;
        text.replace(at, from.size(), to);
        std::ofstream(file, std::ios::binary) << text;
        return true;
    }
};

// Scanned without toolkit headers, so the names come from this one text and its own constants.
StageNames fixtureNames() { return scanStageSource(readText(fixtureDir() + "/stage_09_02_code.txt")); }

TEST(StageSourceScanTest, FindsWhatTheCodeNamesByKindFollowingConstantsAndSkippingComments)
{
    const StageNames names = fixtureNames();
    const std::map<NameKind, std::set<std::string>> expected = {
        {NameKind::SCENE_OBJECT, {"Door"}},
        {NameKind::PROP, {"Key"}},
        {NameKind::TIMELINE, {"DoorOpen"}},
        {NameKind::NODE, {"Lamp"}},
        {NameKind::STEP, {"OPEN_DOOR"}},
        {NameKind::TEXT, {"TID_S_09_02_KEY"}},
        {NameKind::SOUND, {"click.mp3"}},
        {NameKind::FRAME_EVENT, {"DoorOpenCallBack", "StepCallBack"}},
    };
    // The maps are compared whole: a surplus name, a name under the wrong kind or a further kind
    // with an empty set fails as well as a missing name.
    EXPECT_EQ(names, expected);
}

// Each call is scanned alone, which pins the place its name is taken from. In newTimelineNode the
// name may be the second or the third argument, and in showActor it may follow a space alone or a
// space and two numbers.
TEST(StageSourceScanTest, FindsNamesInTheModelAndManagerCalls)
{
    struct Case {
        const char* source;
        NameKind kind;
        const char* name;
    };
    const std::vector<Case> cases = {
        {"m_model.eraseProp(\"Arrow\");", NameKind::PROP, "Arrow"},
        {"if (m_model.isPropActive(\"Hook\"))", NameKind::PROP, "Hook"},
        {"m_model.activeProp(\"Bird\");", NameKind::PROP, "Bird"},
        {"m_propMgr.setFrom(\"Crossbow\", \"Tree\");", NameKind::PROP, "Crossbow"},
        {"m_propMgr.createProp(\"Map\")", NameKind::PROP, "Map"},
        {"m_model.getCsbNode(\"Mountain\")", NameKind::NODE, "Mountain"},
        {"m_stepMgr.isDone(\"USE_ARROW\")", NameKind::STEP, "USE_ARROW"},
        {"newTimelineNode(m_actor->getParent(), kFront, \"ArrowShootOut\");", NameKind::TIMELINE, "ArrowShootOut"},
        {"newTimelineNode(node, \"Smoke\");", NameKind::TIMELINE, "Smoke"},
        {"showActor(kTreeSpace, m_actor->getLocalZOrder(), 1, \"LeafOnTree\");", NameKind::NODE, "LeafOnTree"},
        {"showActor(kStoneTopSpace, \"ZarboInClimbStone\");", NameKind::NODE, "ZarboInClimbStone"},
        {"engine::Node* board = findNode(\"Bg\");", NameKind::NODE, "Bg"},
        {"findWidget(\"MoveBT\")->setVisible(false);", NameKind::NODE, "MoveBT"},
        {"onRelease(\"RightBT\", [this](engine::ui::Widget* b) { onAnswer(b); });", NameKind::NODE, "RightBT"},
        {"closeOn(\"CodeCloseBT\", \"\");", NameKind::NODE, "CodeCloseBT"},
        {"panel.findText(\"TextNumber\")->setString(\"0\");", NameKind::NODE, "TextNumber"},
        {"setObj(\"BigBean\", false, false);", NameKind::SCENE_OBJECT, "BigBean"},
        {"enableTeleporter(\"TP21To22\");", NameKind::SCENE_OBJECT, "TP21To22"},
        {"clearIntro(\"S1ToS4Door\");", NameKind::SCENE_OBJECT, "S1ToS4Door"},
        {"giveProp(\"Brick\");", NameKind::PROP, "Brick"},
        {"showNode(\"Sunshine\", true);", NameKind::NODE, "Sunshine"},
        {"DialogFile::find<engine::ui::Widget>(root, \"CloseBT\", kFile);", NameKind::NODE, "CloseBT"},
    };
    for (const Case& c : cases) {
        const StageNames names = scanStageSource(c.source);
        const auto found = names.find(c.kind);
        // The set must hold this one name and no other of its kind: "Tree" in setFrom must not
        // count as a prop, nor the "" of closeOn as a node. Names found under other kinds are not
        // looked at.
        EXPECT_TRUE(found != names.end() && found->second == std::set<std::string>{c.name}) << c.source;
    }
}

TEST(StageDataCheckTest, TheFixtureStageHoldsEverythingItsCodeNames)
{
    StageDataCheck check(fixtureDir() + "/stage_09_02", 9, 2);
    EXPECT_EQ(joined(check.check(fixtureNames())), "");
    EXPECT_EQ(check.atlasFrames().count("hint_09_02_a.png"), 1u);  // the tips atlas
    EXPECT_EQ(check.atlasFrames().count("elsewhere.png"), 0u);     // another row's atlas
}

TEST(StageDataCheckTest, EachFaultInTheDataIsNamed)
{
    struct Case {
        const char* what;
        const char* file;
        const char* from;
        const char* to;
        // A part of the one line the check must give, not the whole line.
        const char* fault;
    };
    // Each row spoils one place of the data while the code's names stay the same, so the name in
    // the fault is the one the code still asks for: "Lamp" becomes "Lamp2" and 'Lamp' is missed.
    // In the last row the 1 of "7,9,2,1," becomes 2, and the check then asks for a second scene
    // file, scene_09_02_02.csb.
    const std::vector<Case> cases = {
        {"a renamed node", "scenes/scene/stage_09_02/scene_09_02_01.csb", "\"name\": \"Lamp\"", "\"name\": \"Lamp2\"",
         "node 'Lamp'"},
        {"a renamed object", "csv/SceneObj_09_02.csv", ",Door,Box", ",Gate,Box", "scene object 'Door'"},
        {"a renamed prop", "csv/Prop_09_02.csv", "Key,Door", "Kay,Door", "prop 'Key'"},
        {"a renamed step", "csv/Step_09_02.csv", "OPEN_DOOR", "OPEN_GATE", "step 'OPEN_DOOR'"},
        {"a renamed timeline row", "csv/Timeline_09_02.csv", "DoorOpen,", "DoorOpened,", "timeline 'DoorOpen'"},
        {"a missing text", "csv/Texts/fixture.csv", "TID_S_09_02_KEY,", "TID_S_09_02_KY,", "text 'TID_S_09_02_KEY'"},
        {"a missing sound", "csv/SoundCommon.csv", "click.mp3", "clack.mp3", "sound 'click.mp3'"},
        {"an event no timeline fires", "scenes/animation/fixture_door.csb", "DoorOpenCallBack", "DoorOpenedCallBack",
         "frame event 'DoorOpenCallBack'"},
        {"a hero event gone", "scenes/animation/fixture_hero.csb", "StepCallBack", "StepBack",
         "frame event 'StepCallBack'"},
        {"a scene frame off the row's atlases", "csv/Stage.csv", "fixture_ui,", "other_atlas,", "'lamp_light.png'"},
        {"a frame off the row's atlases in a timeline file of the stage's folder",
         "scenes/scene/stage_09_02/fixture_lamp_glow.csb", "lamp_light.png", "lamp_glow.png", "'lamp_glow.png'"},
        {"a highlight missing", "scenes/scene/stage_09_02/stage_09_02_props.frames", "key_stroke.png", "kee.png",
         "'key_stroke.png'"},
        {"a step picture off the tips atlas", "scenes/scene/stage_09_02/stage_09_02_tips.frames", "hint_09_02_a",
         "hint_09_02_z", "'hint_09_02_a.png'"},
        {"no scene file", "csv/Stage.csv", "7,9,2,1,", "7,9,2,2,", "no scene file scene_09_02_02.csb"},
    };
    for (const Case& c : cases) {
        // A new copy for each case, removed at the end of the round, so the faults of earlier
        // cases don't add up.
        FixtureCopy copy;
        // Stops the test at once, since checking data that was not spoilt would tell nothing about
        // this case.
        ASSERT_TRUE(copy.replace(c.file, c.from, c.to)) << c.what;
        StageDataCheck check(copy.path(), 9, 2);
        const std::string faults = joined(check.check(fixtureNames()));
        // The expected fault has to be there, and the count after it has to be one: a single
        // spoilt place must not bring further faults with it.
        EXPECT_NE(faults.find(c.fault), std::string::npos) << c.what << ":\n" << faults;
        EXPECT_EQ(std::count(faults.begin(), faults.end(), '\n'), 1) << c.what << ":\n" << faults;
    }
}

TEST(StageSourceScanTest, AStagesSourcesAreItsClassFilesAndItsDialogsButNeverAnotherStages)
{
    // The rows sit at the edges of the name rule. "Stage10.cpp" is not stage 1's because the whole
    // number counts, "Stage1guide.cpp" and "S5goldCoinUI.cpp" go on with a small letter, and
    // "S5.cpp" lacks the capital a dialog needs. "S92048UI.cpp" is stage 9's by the table of other
    // names, so it is not stage 92's.
    const struct {
        const char* file;
        int stageId;
        bool read;
    } cases[] = {
        {"Stage5.cpp", 5, true},          {"Stage5Camp.cpp", 5, true},    {"Stage5_Extra.h", 5, true},
        {"S5GoldCoinUI.cpp", 5, true},    {"S10ArrowUI.h", 10, true},     {"S9MoonUI.cpp", 9, true},
        {"S92048UI.cpp", 9, true},        {"Stage10.cpp", 1, false},      {"S10ArrowUI.cpp", 1, false},
        {"Stage1guide.cpp", 1, false},    {"S5goldCoinUI.cpp", 5, false}, {"S5.cpp", 5, false},
        {"S5GoldCoinUI.txt", 5, false},   {"S92048UI.cpp", 92, false},    {"Chapter1Stages.cpp", 1, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isStageSourceFile(c.file, c.stageId), c.read) << c.file << " for stage " << c.stageId;
}

TEST(StageSourceScanTest, AStagesSourcesTakeTheSharedFilesTheyIncludeWithTheirSources)
{
    TemporaryFolder stages;
    // The includes start with "stages/" while the paths below this folder start with "chapter4/",
    // so they match by their ends. This header leads to a shared file and to another stage's file;
    // only the first may be followed.
    stages.write("chapter4/S19LockUI.h", "#include \"stages/chapter4/LockKit.h\"\n#include \"stages/chapter4/Stage20.h\"\n");
    stages.write("chapter4/S19LockUI.cpp", "#include \"stages/chapter4/S19LockUI.h\"\n");
    // LockBase.h is reached only through this file, so it shows that includes are followed further
    // than one step. "stage/PuzzleDialog.h" names no file of the folder and is passed over.
    stages.write("chapter4/LockKit.h", "#include \"stages/chapter4/LockBase.h\"\n#include \"stage/PuzzleDialog.h\"\n");
    stages.write("chapter4/LockKit.cpp", "#include \"stages/chapter4/LockKit.h\"\n");
    stages.write("chapter4/LockBase.h", "");
    stages.write("chapter4/Stage20.h", "");
    stages.write("chapter4/Unused.h", "");
    // Keeps the order readStageSources gives, so the comparisons below test the path order too.
    auto paths = [&](int stageId) {
        std::vector<std::string> read;
        for (const SourceFile& file : readStageSources(stages.path(), stageId))
            read.push_back(file.path);
        return read;
    };
    // LockKit.cpp is included by nobody and comes in beside its header. Stage20.h is left out
    // although it is included, and Unused.h because nothing includes it.
    EXPECT_EQ(paths(19), (std::vector<std::string>{"chapter4/LockBase.h", "chapter4/LockKit.cpp", "chapter4/LockKit.h",
                                                   "chapter4/S19LockUI.cpp", "chapter4/S19LockUI.h"}));
    // Includes are followed from the includer to the included only: stage 19's dialog names this
    // header but does not become part of stage 20.
    EXPECT_EQ(paths(20), std::vector<std::string>{"chapter4/Stage20.h"});
}

TEST(StageDataCheckTest, ADialogSourceIsCheckedForItsStageOnly)
{
    StageDataCheck check(fixtureDir() + "/stage_09_02", 9, 2);
    EXPECT_EQ(joined(check.check(fixtureSourceNames(9))),
              "stage 09_02: its code names the node 'FixtureKnob', which its data lacks\n");
    // The folder holds files of stages 10 and 15, whose numbers begin with 1; stage 1 must get
    // none of them.
    EXPECT_TRUE(readStageSources(fixtureDir() + "/sources", 1).empty());
    EXPECT_EQ(fixtureSourceNames(10)[NameKind::NODE], std::set<std::string>{"TenthKnob"});
}

// Stage 15's dialogs name nodes by literals and keys and slots by formats:
// a misspelt literal and a slot the data lacks are both named.
TEST(StageDataCheckTest, AMisspeltNodeOfAStage15DialogIsNamed)
{
    StageDataCheck check(fixtureDir() + "/stage_09_02", 9, 2);
    // 'Slot3' is reported as a plain name, not as a format: where the scan can work out the
    // numbers of a format, the data is asked for each name it makes.
    EXPECT_EQ(joined(check.check(fixtureSourceNames(15))),
              "stage 09_02: its code names the node 'LockDail', which its data lacks\n"
              "stage 09_02: its code names the node 'Slot3', which its data lacks\n");
}

TEST(StageDataCheckTest, ANameFormatNeedsADataNameItMakes)
{
    StageDataCheck check(fixtureDir() + "/stage_09_02", 9, 2);
    // The names are handed over directly, without a scan. A format is content with one fitting
    // name in the data, while "Kye%d" fits none and is reported with a wording of its own.
    EXPECT_EQ(joined(check.check({{NameKind::NODE, {"Key%d", "Lock%s"}}})), "");
    EXPECT_EQ(joined(check.check({{NameKind::NODE, {"Kye%d"}}})),
              "stage 09_02: its code names nodes by the format 'Kye%d', which makes no name of its data\n");
}

TEST(StageDataCheckTest, EveryStageWithAClassHoldsEverythingItsCodeNames)
{
    // Both singletons outlive a test, so what earlier tests left in them is cleared before the
    // stages are registered.
    engine::Director::getInstance()->reset();
    StageMgr::getInstance()->reset();
    registerAllStages();
    int checked = 0;
    for (int id = StageMgr::FIRST_STAGE_ID; id <= StageMgr::LAST_STAGE_ID; ++id) {
        if (!StageMgr::getInstance()->hasStageClass(id))
            continue;
        const std::vector<SourceFile> sources = readStageSources(sourceDir() + "/stages", id);
        // Without sources there would be no names and the check below would pass with nothing
        // read, so a class whose files are not found fails here.
        ASSERT_FALSE(sources.empty()) << "stage " << id << " has a class but no source stages/chapterN/Stage" << id
                                      << "*.cpp";
        // Five stages to a chapter, both counted from 1: id 5 is chapter 1, stage 5, id 6 is
        // chapter 2, stage 1, and id 12 is chapter 3, stage 2. Taking 1 off first keeps the fifth
        // stage in its own chapter.
        const int chapter = (id - 1) / 5 + 1;
        const int number = (id - 1) % 5 + 1;
        StageDataCheck check(sourceDir() + "/assets", chapter, number);
        // EXPECT rather than ASSERT, so one run lists the faults of every stage it reaches.
        EXPECT_EQ(joined(check.check(scanStageSources(sources, toolkitHeaders()))), "") << "stage " << id;
        ++checked;
    }
    // Takes the registered classes out again, so later tests don't start with them.
    StageMgr::getInstance()->reset();
    // The count is printed and not tested, so a run shows how many stages the result stands for.
    std::printf("data check: %d stage classes checked\n", checked);
}

} // namespace
