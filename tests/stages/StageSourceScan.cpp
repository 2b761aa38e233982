#include "tests/stages/StageSourceScan.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <vector>

namespace {

// Comments out of the way, so that a name in a comment is not taken.
std::string stripComments(const std::string& source)
{
    static const std::regex comments(R"re(//[^\n]*|/\*[\s\S]*?\*/)re");
    return std::regex_replace(source, comments, "");
}

// Every use of a string constant becomes its literal.
std::string inlineConstants(const std::string& source)
{
    static const std::regex definition(
        R"re((?:constexpr|const)\s+(?:const\s+)?char\s*(?:\*\s*(?:const\s+)?)?(\w+)\s*(?:\[\s*\])?\s*=\s*("[^"\n]*"))re");
    std::string text = source;
    std::vector<std::pair<std::string, std::string>> constants;
    for (std::sregex_iterator it(source.begin(), source.end(), definition), end; it != end; ++it)
        constants.emplace_back((*it)[1].str(), (*it)[2].str());
    for (const auto& [name, literal] : constants)
        text = std::regex_replace(text, std::regex("\\b" + name + "\\b"), literal);
    return text;
}

struct Rule {
    NameKind kind;
    std::regex pattern;  // group 1 is the name
};

const std::vector<Rule>& rules()
{
    auto call = [](const std::string& functions) {
        return std::regex("\\b(?:" + functions + R"re()\s*\(\s*"([^"]+)")re");
    };
    static const std::vector<Rule> table = {
        {NameKind::SCENE_OBJECT, call("searchPath|gotoSceneObj|getSceneObj|setObj|enableTeleporter|clearIntro")},
        {NameKind::SCENE_OBJECT, std::regex(R"re(obj\.ID\s*[!=]=\s*"([^"]+)")re")},
        {NameKind::PROP, call("useProp|erasePropWithoutAnyEffect|getProp|hasProp|eraseProp|isPropActive|activeProp|"
                              "createProp|setFrom|giveProp")},
        {NameKind::PROP, std::regex(R"re(def\.ID\s*[!=]=\s*"([^"]+)")re")},
        {NameKind::TIMELINE, call("runTimelineAction|newActorTimelineNode|actorBinding|setActorNormalPose")},
        // The row id is the last argument: (parent, z, "Row") or (node, "Row").
        {NameKind::TIMELINE, std::regex(R"re(\bnewTimelineNode\s*\([^;"]*"([^"]+)"\s*\))re")},
        {NameKind::NODE, call("removeCsbNode|delayFadeIn|getChildByName|getCsbNode")},
        // The dialog toolkit's lookups and buttons (stage/DialogPage.h,
        // stage/PuzzleDialog.h), and stage 10's own showNode.
        {NameKind::NODE,
         call("findNode|findWidget|findText|findSprite|onRelease|onTouchEvents|closeOn|touchIn|copyToSlot|showNode")},
        {NameKind::NODE, std::regex(R"re(\bgetChild\s*\([^,()]*,\s*"([^"]+)")re")},
        // A dialog's node in its scene file: DialogFile::find<T>(root, "Name", file).
        {NameKind::NODE, std::regex(R"re(\bfind\s*<[^<>;]*>\s*\([^,()]*,\s*"([^"]+)")re")},
        // The hero shown at a node: its name is the last argument.
        {NameKind::NODE, std::regex(R"re(\bshowActor\s*\([^;"]*"([^"]+)"\s*\))re")},
        {NameKind::STEP, call("doneStep|isStepDone|isDone")},
        {NameKind::FRAME_EVENT, std::regex(R"re(\bevent\s*[!=]=\s*"([^"]+)")re")},
        {NameKind::FRAME_EVENT, std::regex(R"re("([^"]+)"\s*[!=]=\s*event\b)re")},
        {NameKind::TEXT, std::regex(R"re("(TID_[A-Za-z0-9_]+)")re")},
        {NameKind::SOUND, std::regex(R"re("([A-Za-z0-9_]+\.(?:mp3|ogg|wav))")re")},
        {NameKind::SCENE_FILE, std::regex(R"re("([A-Za-z0-9_]+\.csb)")re")},
    };
    return table;
}

// Dialog sources whose names do not follow "S<id>" and a capital.
const struct {
    int stageId;
    const char* name;
} kOtherDialogSources[] = {
    {9, "S92048UI"},
};

} // namespace

const char* nameKindLabel(NameKind kind)
{
    switch (kind) {
    case NameKind::SCENE_OBJECT: return "scene object";
    case NameKind::NODE: return "node";
    case NameKind::TIMELINE: return "timeline";
    case NameKind::STEP: return "step";
    case NameKind::PROP: return "prop";
    case NameKind::TEXT: return "text";
    case NameKind::SOUND: return "sound";
    case NameKind::FRAME_EVENT: return "frame event";
    case NameKind::SCENE_FILE: return "scene file";
    }
    return "name";
}

StageNames scanStageSource(const std::string& source)
{
    const std::string text = inlineConstants(stripComments(source));
    StageNames names;
    for (const Rule& rule : rules())
        for (std::sregex_iterator it(text.begin(), text.end(), rule.pattern), end; it != end; ++it)
            names[rule.kind].insert((*it)[1].str());
    return names;
}

bool isStageSourceFile(const std::string& fileName, int stageId)
{
    const std::string id = std::to_string(stageId);
    const std::regex own("(Stage" + id + "([A-Z_][A-Za-z0-9_]*)?|S" + id + "[A-Z][A-Za-z0-9_]*)\\.(h|cpp)");
    if (std::regex_match(fileName, own))
        return true;
    return std::any_of(std::begin(kOtherDialogSources), std::end(kOtherDialogSources), [&](const auto& other) {
        return other.stageId == stageId &&
               (fileName == std::string(other.name) + ".h" || fileName == std::string(other.name) + ".cpp");
    });
}

std::string readStageSources(const std::string& root, int stageId)
{
    namespace fs = std::filesystem;
    std::vector<fs::path> files;
    std::error_code error;
    for (fs::recursive_directory_iterator it(root, error), end; it != end; it.increment(error))
        if (it->is_regular_file() && isStageSourceFile(it->path().filename().string(), stageId))
            files.push_back(it->path());
    // In name order, so a fault reads the same on every file system.
    std::sort(files.begin(), files.end());
    std::string source;
    for (const fs::path& file : files) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        source += text.str() + "\n";
    }
    return source;
}
