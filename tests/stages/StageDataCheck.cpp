/*
 * Compares the names a stage's code uses with the names its data defines and reports those that
 * have no match, together with problems met in the data files. check() runs the passes in a fixed
 * order: the asset folder is indexed first because the later passes find their files through that
 * index, then the CSV tables are read, then the JSON scene files, whose number comes from a table.
 * The passes gather names by kind, pictures and atlas frames in members, and the comparison waits
 * until all are filled. A missing input does not stop the run, so one run can report several
 * problems.
 */
#include "tests/stages/StageDataCheck.h"

#include <json/json.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

std::string readText(const std::string& path)
{
    // Binary mode leaves line ends as they are; parseCsv copes with both kinds. A file that cannot
    // be opened gives an empty text, and so a table without rows.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A plain CSV table: header and rows of cells; quoted fields may hold
// commas, line ends and doubled quotes.
std::vector<std::vector<std::string>> parseCsv(const std::string& text)
{
    // The last row is always the open one: the table starts with one, and each line end outside
    // quotes closes its last cell and opens the next.
    std::vector<std::vector<std::string>> rows(1);
    std::string cell;
    bool quoted = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"')
                cell += text[++i];
            else if (c == '"')
                quoted = false;
            else
                cell += c;
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            rows.back().push_back(cell);
            cell.clear();
        } else if (c == '\n' || c == '\r') {
            // "\r\n" is taken as one line end; taken as two it would put a row with a single empty
            // cell after every line.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            rows.back().push_back(cell);
            cell.clear();
            rows.emplace_back();
        } else {
            cell += c;
        }
    }
    // Closes a last line that has no line end: "a,b" and "a,b\n" both give one row of two cells,
    // and "a," keeps its empty second cell.
    if (!cell.empty() || !rows.back().empty())
        rows.back().push_back(cell);
    // After a final line end the open row has no cells and is dropped, so an empty text gives no
    // rows at all.
    if (rows.back().empty())
        rows.pop_back();
    return rows;
}

// The cells of one column, header left out; none when the column is missing.
std::vector<std::string> column(const std::vector<std::vector<std::string>>& rows, const std::string& name)
{
    std::vector<std::string> cells;
    if (rows.empty())
        return cells;
    size_t index = 0;
    while (index < rows[0].size() && rows[0][index] != name)
        ++index;
    if (index == rows[0].size())
        return cells;
    // A row too short for the column gives an empty cell instead of being skipped, so cell r of
    // every column found belongs to the same data row. readTables relies on this when it uses one
    // index across several columns.
    for (size_t r = 1; r < rows.size(); ++r)
        cells.push_back(index < rows[r].size() ? rows[r][index] : "");
    return cells;
}

bool endsWith(const std::string& text, const std::string& end)
{
    // The size test must come first: the subtraction is unsigned and would wrap for a text shorter
    // than the ending.
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

} // namespace

StageDataCheck::StageDataCheck(std::string assetsDir, int chapter, int stage)
    : m_assetsDir(std::move(assetsDir)), m_chapter(chapter), m_stage(stage)
{
    char key[16];
    // Two digits each, as in the file names: chapter 1, stage 2 gives "01_02", and so
    // "Prop_01_02.csv".
    std::snprintf(key, sizeof key, "%02d_%02d", chapter, stage);
    m_key = key;
}

std::vector<std::string> StageDataCheck::check(const StageNames& names)
{
    m_faults.clear();
    indexFiles();
    readTables();
    readSceneFiles();

    for (const auto& [kind, wanted] : names) {
        // A kind for which nothing was read gets an empty set here, so every name wanted of that
        // kind is reported.
        const std::set<std::string>& have = m_data[kind];
        for (const std::string& name : wanted) {
            if (have.count(name) > 0)
                continue;
            // Reached only when the name is not in the data as written. A format passes as soon as
            // it can make one name of the data; it does not have to account for the others.
            if (isNameFormat(name)) {
                if (std::none_of(have.begin(), have.end(), [&](const std::string& made) { return formatMakes(name, made); }))
                    fault("stage " + m_key + ": its code names " + nameKindLabel(kind) + "s by the format '" + name +
                          "', which makes no name of its data");
                continue;
            }
            if (kind == NameKind::FRAME_EVENT)
                fault("stage " + m_key + ": no timeline of its data fires the frame event '" + name + "'");
            else
                fault("stage " + m_key + ": its code names the " + nameKindLabel(kind) + " '" + name +
                      "', which its data lacks");
        }
    }
    // A picture passes as a frame of an atlas read or as a file of its own anywhere under the
    // asset folder, looked up by bare file name.
    for (const auto& [picture, where] : m_pictures)
        if (m_atlasFrames.count(picture) == 0 && m_files.count(picture) == 0)
            fault("stage " + m_key + ": the picture '" + picture + "' (" + where +
                  ") is in no atlas of its Stage.csv row nor its tips atlas");
    return m_faults;
}

void StageDataCheck::indexFiles()
{
    m_files.clear();
    std::error_code error;
    // With the error code, a folder that cannot be opened or walked further ends the loop instead
    // of throwing; the code is then reported below it.
    for (fs::recursive_directory_iterator it(m_assetsDir, error), end; it != end; it.increment(error))
        if (it->is_regular_file()) {
            // Fragments of two tables may share a file name (csv/Texts/stage_01_01.csv
            // and csv/Textures/stage_01_01.csv): they go by their table's folder too.
            const fs::path& path = it->path();
            // Only a file exactly one folder below "csv" is a fragment: csv/Texts/a.csv is kept as
            // "Texts/a.csv", while csv/Stage.csv stays "Stage.csv", the name readTables asks for.
            const bool fragment = path.parent_path().parent_path().filename() == "csv";
            const std::string name = path.filename().string();
            m_files.emplace(fragment ? path.parent_path().filename().string() + "/" + name : name, path.string());
        }
    if (error)
        fault("cannot read " + m_assetsDir + ": " + error.message());
    // Scene files of the whole asset folder count as known, not just those of this stage.
    for (const auto& entry : m_files)
        if (endsWith(entry.first, ".csb"))
            m_data[NameKind::SCENE_FILE].insert(entry.first);
}

std::string StageDataCheck::pathOf(const std::string& fileName) const
{
    const auto found = m_files.find(fileName);
    return found == m_files.end() ? "" : found->second;
}

void StageDataCheck::readTables()
{
    // A missing table is read as one without rows, whose columns have no cells, so the code below
    // needs no special case; only a required table is reported.
    auto table = [this](const std::string& fileName, bool required) {
        const std::string path = pathOf(fileName);
        if (path.empty() && required)
            fault("stage " + m_key + ": no table " + fileName);
        return path.empty() ? std::vector<std::vector<std::string>>() : parseCsv(readText(path));
    };
    auto addAll = [this](NameKind kind, const std::vector<std::string>& cells) {
        for (const std::string& cell : cells)
            if (!cell.empty())
                m_data[kind].insert(cell);
    };

    const auto stages = table("Stage.csv", true);
    const std::vector<std::string> chapters = column(stages, "Chapter");
    const std::vector<std::string> numbers = column(stages, "Stage");
    // The tips atlas is read whatever the stage's row lists.
    std::vector<std::string> textureIds = {"stage_" + m_key + "_tips"};
    bool rowFound = false;
    for (size_t r = 0; r < chapters.size() && r < numbers.size(); ++r) {
        // The cells are compared as numbers, so "01" and "1" both match chapter 1.
        if (std::atoi(chapters[r].c_str()) != m_chapter || std::atoi(numbers[r].c_str()) != m_stage)
            continue;
        rowFound = true;
        m_sceneCount = std::atoi(column(stages, "SceneNum")[r].c_str());
        for (int i = 1; i <= 9; ++i) {
            // A Res column the table lacks yields no cells, which the size test below turns into
            // nothing to add.
            const std::vector<std::string> res = column(stages, "Res" + std::to_string(i));
            if (r < res.size() && !res[r].empty())
                textureIds.push_back(res[r]);
        }
    }
    if (!rowFound)
        fault("stage " + m_key + ": no row in Stage.csv");
    readAtlases(textureIds);

    const auto objects = table("SceneObj_" + m_key + ".csv", true);
    addAll(NameKind::SCENE_OBJECT, column(objects, "ID"));
    const auto props = table("Prop_" + m_key + ".csv", false);
    addAll(NameKind::PROP, column(props, "ID"));
    const auto steps = table("Step_" + m_key + ".csv", false);
    addAll(NameKind::STEP, column(steps, "Name"));
    for (const std::string& picture : column(steps, "File"))
        if (!picture.empty())
            m_pictures.emplace(picture + ".png", "Step_" + m_key + ".csv");
    const std::vector<std::pair<std::string, std::vector<std::string>>> resources = {
        {"Prop_" + m_key + ".csv", column(props, "Resource")},
        {"SceneObj_" + m_key + ".csv", column(objects, "Resource")}};
    for (const auto& [where, cells] : resources)
        for (const std::string& resource : cells)
            if (!resource.empty()) {
                // Each resource stands for two pictures, and both must exist: "door" asks for
                // "door.png" and "door_stroke.png".
                m_pictures.emplace(resource + ".png", where);
                m_pictures.emplace(resource + "_stroke.png", where + ", the highlight");
            }

    // Timelines: the stage's rows and the hero's; their files' events count,
    // and the node the stage makes for a row bears its file's name.
    for (const char* file : {"CommonTimeline.csv", ""}) {
        // The empty entry of the list stands for the stage's own table, whose name is built from
        // the key. That one may be absent; CommonTimeline.csv may not.
        const auto rows = table(*file ? file : "Timeline_" + m_key + ".csv", *file != '\0');
        addAll(NameKind::TIMELINE, column(rows, "ID"));
        addAll(NameKind::NODE, column(rows, "File"));
        for (const std::string& timelineFile : column(rows, "File"))
            if (!timelineFile.empty())
                readSceneFile(timelineFile + ".csb", false);
    }
    // Texts, sounds: every fragment of the game's tables.
    for (const auto& [name, path] : m_files) {
        // Fragments are recognised by their path, because several of them can have the same file
        // name. Those of other stages count too.
        const bool textTable = name == "Texts.csv" || path.find("/csv/Texts/") != std::string::npos;
        const bool soundTable = name == "SoundCommon.csv" || name == "sound_" + m_key + ".csv" ||
                                path.find("/csv/Sound/") != std::string::npos;
        if (textTable)
            addAll(NameKind::TEXT, column(parseCsv(readText(path)), "TID"));
        if (soundTable)
            addAll(NameKind::SOUND, column(parseCsv(readText(path)), "ID"));
    }
}

void StageDataCheck::readAtlases(const std::vector<std::string>& textureIds)
{
    for (const std::string& id : textureIds) {
        const std::string path = pathOf(id + ".frames");
        // An atlas without a frame list is not reported here; pictures found nowhere else show up
        // in the picture test of check().
        if (path.empty())
            continue;
        std::istringstream lines(readText(path));
        std::string line;
        while (std::getline(lines, line)) {
            std::istringstream words(line);
            std::string frame;
            // The frame's name is the first word of its line. On a blank line the read fails
            // before frame[0] is looked at, and lines starting with '#' are skipped.
            if (words >> frame && frame[0] != '#')
                m_atlasFrames.insert(frame);
        }
    }
}

bool StageDataCheck::isInStageFolder(const std::string& path) const
{
    // The slashes on both sides keep longer folder names out: "/stage_01_01/" is not found in
    // ".../stage_01_01_tips/a.csb".
    return path.find("/stage_" + m_key + "/") != std::string::npos;
}

void StageDataCheck::readSceneFiles()
{
    for (int scene = 1; scene <= m_sceneCount; ++scene) {
        char name[32];
        std::snprintf(name, sizeof name, "scene_%s_%02d.csb", m_key.c_str(), scene);
        // The absence has to be reported here, since readSceneFile returns silently for a file
        // that is not in the index.
        if (pathOf(name).empty())
            fault("stage " + m_key + ": no scene file " + name);
        readSceneFile(name, true);
    }
    // The stage's own folder: its dialogs and layers.
    for (const auto& [name, path] : m_files)
        if (endsWith(name, ".csb") && isInStageFolder(path))
            readSceneFile(name, true);
}

void StageDataCheck::readSceneFile(const std::string& fileName, bool stageOwn)
{
    // The name is recorded before the file is read, so files that nest each other cannot recurse
    // without end and each is read once.
    if (!m_sceneFilesRead.insert(fileName).second)
        return;
    const std::string path = pathOf(fileName);
    if (path.empty())
        return;
    // A file of the stage's own folder is the stage's, also when a timeline
    // table names it before the folder is read.
    stageOwn = stageOwn || isInStageFolder(path);
    Json::Value root;
    Json::CharReaderBuilder builder;
    builder["allowComments"] = true;
    std::string errors;
    std::istringstream in(readText(path));
    if (!Json::parseFromStream(builder, in, &root, &errors)) {
        fault(fileName + ": " + errors);
        return;
    }
    // Walks every value: node names, nested files, events and pictures.
    std::vector<const Json::Value*> pending = {&root};
    // The pointers stay valid because root outlives the loop and is only read. Strings and numbers
    // are pushed as well, but do nothing once popped.
    while (!pending.empty()) {
        const Json::Value* value = pending.back();
        pending.pop_back();
        if (value->isObject()) {
            for (const std::string& key : value->getMemberNames()) {
                const Json::Value& member = (*value)[key];
                if (member.isString()) {
                    const std::string text = member.asString();
                    // A "name" is a node's only beside a "type" in the same object; this keeps the
                    // name of an event without a type out of the nodes.
                    if (key == "name" && stageOwn && value->isMember("type"))
                        m_data[NameKind::NODE].insert(text);
                    // A nested file inherits the ownership: what a stage's scene includes counts
                    // as the stage's, wherever the file lies.
                    if (key == "file" && endsWith(text, ".csb"))
                        readSceneFile(text, stageOwn);
                    if (stageOwn && endsWith(text, ".png"))
                        m_pictures.emplace(text, fileName);
                }
                // Events count from every file read, the stage's own or not, since the timeline
                // files are read with stageOwn false.
                if (key == "events" && member.isArray())
                    for (const Json::Value& event : member)
                        if (event.isObject() && event["name"].isString())
                            m_data[NameKind::FRAME_EVENT].insert(event["name"].asString());
                pending.push_back(&member);
            }
        } else if (value->isArray()) {
            for (const Json::Value& item : *value) {
                // Strings in an array have no key and are ignored when popped, so their pictures
                // must be picked up here.
                if (stageOwn && item.isString() && endsWith(item.asString(), ".png"))
                    m_pictures.emplace(item.asString(), fileName);
                pending.push_back(&item);
            }
        }
    }
}
