/*
 * Works out from the text of a stage's C++ sources which names of its authored data they use.
 * readStageSources picks the files by name and follows their includes; scanStageSources then
 * strips comments, puts string constants in place and builds a FileScope for each file. Names are
 * gathered from these scopes in two ways, by the patterns of rules() and from call arguments
 * through readNamedArguments. Names with a printf conversion stay as formats for isNameFormat and
 * formatMakes to deal with. Apart from tables and patterns built on first use, nothing is kept
 * between calls.
 */
#include "tests/stages/StageSourceScan.h"

#include "tests/stages/NamedArguments.h"
#include "tests/stages/SourceDefinitions.h"
#include "tests/stages/SourceText.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

namespace {

namespace fs = std::filesystem;

struct Rule {
    NameKind kind;
    std::regex pattern;  // group 1 is the name
};

// What is read by comparison or by the look of a literal, wherever it is.
const std::vector<Rule>& rules()
{
    // Built once, as compiling a regex is slow. For texts, sounds and scene files the quotes must
    // enclose the bare name: "click.mp3" counts, but a literal with a folder before it or a
    // conversion inside does not. Frame events are matched with the literal on either side of the
    // comparison.
    static const std::vector<Rule> table = {
        {NameKind::SCENE_OBJECT, std::regex(R"re(obj\.ID\s*[!=]=\s*"([^"]+)")re")},
        {NameKind::PROP, std::regex(R"re(def\.ID\s*[!=]=\s*"([^"]+)")re")},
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

// The toolkit's headers whose constants and defaults a dialog takes.
const char* const kToolkitHeaders[] = {"DialogPage.h", "PuzzleDialog.h", "PictureViewer.h", "SymbolSlots.h"};

// The stage a file of stages/ belongs to by its name; 0 for none.
int stageOfFile(const std::string& fileName)
{
    // Goes before the pattern, which would read "S92048UI.cpp" as a file of stage 92048.
    for (const auto& other : kOtherDialogSources)
        if (fileName == std::string(other.name) + ".h" || fileName == std::string(other.name) + ".cpp")
            return other.stageId;
    // The number must be followed by a capital, '_' or the extension, so "Stage10.cpp" can't be
    // read as stage 1. The short form needs a capital after it, so "S5.cpp" belongs to no stage.
    static const std::regex own(R"re((?:Stage(\d+)(?:[A-Z_][A-Za-z0-9_]*)?|S(\d+)[A-Z][A-Za-z0-9_]*)\.(?:h|cpp))re");
    std::smatch match;
    if (!std::regex_match(fileName, match, own))
        return 0;
    return std::stoi(match[1].matched ? match[1].str() : match[2].str());
}

// Quoted includes only; those in angle brackets are left out. Callers pass text without comments,
// or an include that is commented out would be followed.
std::vector<std::string> includesOf(const std::string& text)
{
    static const std::regex include(R"re(#\s*include\s*"([^"]+)")re");
    std::vector<std::string> paths;
    for (std::sregex_iterator it(text.begin(), text.end(), include), end; it != end; ++it)
        paths.push_back((*it)[1].str());
    return paths;
}

// Whether an include path names the file at `path` below the folder read.
bool includes(const std::string& includePath, const std::string& path)
{
    // The include path may have folders in front: "stages/chapter4/LockKit.h" names
    // "chapter4/LockKit.h". The '/' before the matching end keeps "OldLockKit.h" from naming
    // "LockKit.h", and the greater size keeps that index in range.
    return includePath == path || (includePath.size() > path.size() &&
                                   includePath.compare(includePath.size() - path.size(), path.size(), path) == 0 &&
                                   includePath[includePath.size() - path.size() - 1] == '/');
}

// For each file, the files of `files` it includes, and those they include.
std::vector<std::vector<size_t>> inclusions(const std::vector<SourceFile>& files, const std::vector<std::string>& texts)
{
    std::vector<std::vector<size_t>> included(files.size());
    for (size_t f = 0; f < files.size(); ++f) {
        // Walks outwards from the file itself. A file is queued only when it first enters the
        // list, and f never enters its own, so headers that include each other don't loop.
        std::vector<size_t> pending = {f};
        while (!pending.empty()) {
            const size_t next = pending.back();
            pending.pop_back();
            for (const std::string& path : includesOf(texts[next]))
                for (size_t g = 0; g < files.size(); ++g)
                    if (g != f && includes(path, files[g].path) &&
                        std::find(included[f].begin(), included[f].end(), g) == included[f].end()) {
                        included[f].push_back(g);
                        pending.push_back(g);
                    }
        }
    }
    return included;
}

// A file as the reader sees it, from its text and those of the files it
// includes before it (`visible`, constants in place): what they define, and
// the file's loops and conditions.
FileScope scopeOf(const std::vector<std::string>& visible)
{
    FileScope scope;
    // The file itself must come last in `visible`, which therefore is never empty.
    scope.text = visible.back();
    source::Structs structs;
    // Structs are gathered from all texts before any table is read, since a table may use a struct
    // from another file.
    for (const std::string& text : visible)
        source::addStructs(text, structs);
    for (const std::string& text : visible) {
        source::addIntConstants(text, scope.integers);
        source::addStringLists(text, scope.lists);
        source::addTables(text, structs, scope.tables);
    }
    scope.loops = source::findLoops(scope.text);
    scope.conditions = source::findConditions(scope.text);
    return scope;
}

std::string readText(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

const char* nameKindLabel(NameKind kind)
{
    // Without a default the compiler can warn when a new kind has no label; the return at the end
    // serves values outside the enum.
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

bool isNameFormat(const std::string& name)
{
    // Whole numbers, hex numbers and strings count, with flags, width and length: "Slot%d" and
    // "Slot%02d" are formats, "100%" and "%.2f" are not.
    static const std::regex conversion(R"re(%[-+ #0-9.]*[hljzt]*[diuxXs])re");
    return std::regex_search(name, conversion);
}

// Turns the format into a regex and matches the name with it. "Key%02d" becomes "Key-?[0-9]+",
// which accepts "Key07" and also "Key7", as the width is not enforced.
bool formatMakes(const std::string& format, const std::string& name)
{
    std::string pattern;
    for (size_t i = 0; i < format.size(); ++i) {
        // "%%" prints a single percent sign, so both characters are used up here and no number is
        // expected.
        if (format[i] == '%' && i + 1 < format.size() && format[i + 1] == '%') {
            pattern += '%';
            ++i;
        } else if (format[i] == '%') {
            size_t end = i + 1;
            while (end < format.size() && std::strchr("-+ #0123456789.hljzt", format[end]) != nullptr)
                ++end;
            // A format that ends inside a conversion is taken as a number.
            const char conversion = end < format.size() ? format[end] : 'd';
            // %s accepts any text, even none; x and X accept hex digits, and every other letter a
            // whole number.
            pattern += conversion == 's' ? ".*" : conversion == 'x' || conversion == 'X' ? "[0-9A-Fa-f]+" : "-?[0-9]+";
            // Stays on the conversion letter; the loop's own step moves past it.
            i = end;
        } else {
            // Characters with a meaning in a regex are escaped, so a '.' in the format stands for
            // a dot only.
            if (std::strchr(R"(\^$.|?*+()[]{})", format[i]) != nullptr)
                pattern += '\\';
            pattern += format[i];
        }
    }
    // The whole name has to match: "Key%d" does not make "OldKey1".
    return std::regex_match(name, std::regex(pattern));
}

StageNames scanStageSources(const std::vector<SourceFile>& files, const std::string& toolkitHeaders)
{
    const ToolkitDeclarations toolkit = readToolkitDeclarations(toolkitHeaders);
    std::vector<std::string> texts;
    // Filled for all files before any is scanned, because a file may include one that comes later
    // in the list.
    std::vector<source::StringConstants> own(files.size());
    for (size_t f = 0; f < files.size(); ++f) {
        texts.push_back(source::withoutComments(files[f].text));
        source::addStringConstants(texts[f], own[f]);
    }
    const std::vector<std::vector<size_t>> included = inclusions(files, texts);
    std::vector<FileScope> scopes;
    for (size_t f = 0; f < files.size(); ++f) {
        // The file's own constants over those it includes, over the toolkit's.
        source::StringConstants constants;
        // insert keeps what is already there, so of two included files defining the same constant
        // the one found first counts.
        for (size_t g : included[f])
            constants.insert(own[g].begin(), own[g].end());
        // The toolkit's values come without quotes, while a file's constants are whole literals,
        // so the quotes are added to make both read alike once in place.
        for (const auto& [name, value] : toolkit.constants)
            constants.emplace(name, "\"" + value + "\"");
        // Assignment, not insertion: the file's own value replaces one from an include or the
        // toolkit.
        for (const auto& [name, literal] : own[f])
            constants[name] = literal;
        std::vector<std::string> visible;
        // An included text is written out anew for each file that includes it, with that file's
        // constants, so its own can be overridden here.
        for (size_t g : included[f])
            visible.push_back(source::inlineConstants(texts[g], constants));
        visible.push_back(source::inlineConstants(texts[f], constants));
        scopes.push_back(scopeOf(visible));
    }

    std::vector<NamedArgument> arguments = namedArguments();
    // Looks at all scopes together, so they must be complete before the first names are read.
    const std::vector<NamedArgument> forwarded = forwardingArguments(scopes, arguments);
    arguments.insert(arguments.end(), forwarded.begin(), forwarded.end());
    StageNames names;
    // Collected over all files before anything is erased, as one file may name a node that another
    // looks up.
    std::set<std::string> given;
    for (const FileScope& scope : scopes) {
        for (const Rule& rule : rules())
            for (std::sregex_iterator it(scope.text.begin(), scope.text.end(), rule.pattern), end; it != end; ++it)
                names[rule.kind].insert((*it)[1].str());
        readNamedArguments(scope, arguments, toolkit, names, given);
    }
    // A node the code names itself is its own; a name written as nothing
    // ("") names nothing.
    for (const std::string& name : given)
        names[NameKind::NODE].erase(name);
    // Only the empty name goes; its kind stays in the map, with an empty set if there was no
    // other.
    for (auto& entry : names)
        entry.second.erase("");
    return names;
}

// With a single file in the list its includes lead nowhere: only its own constants and the
// toolkit's apply.
StageNames scanStageSource(const std::string& source, const std::string& toolkitHeaders)
{
    return scanStageSources({{"source", source}}, toolkitHeaders);
}

bool isStageSourceFile(const std::string& fileName, int stageId) { return stageOfFile(fileName) == stageId; }

std::vector<SourceFile> readStageSources(const std::string& root, int stageId)
{
    std::map<std::string, fs::path> all;  // path below root -> file
    std::error_code error;
    // With the error_code a root that doesn't exist gives the end iterator at once, and so an
    // empty result instead of an exception.
    for (fs::recursive_directory_iterator it(root, error), end; it != end; it.increment(error)) {
        const std::string extension = it->path().extension().string();
        if (it->is_regular_file() && (extension == ".h" || extension == ".cpp"))
            all.emplace(fs::relative(it->path(), root).generic_string(), it->path());
    }
    std::map<std::string, std::string> chosen;  // path -> text, in path order
    std::vector<std::string> pending;
    auto add = [&](const std::string& path) {
        // Files with no stage in their name (0) are shared and may join any stage. A file already
        // chosen is refused too, which ends the walk when includes form a circle.
        const int owner = stageOfFile(fs::path(path).filename().string());
        if ((owner != 0 && owner != stageId) || !chosen.emplace(path, readText(all.at(path))).second)
            return false;
        pending.push_back(path);
        return true;
    };
    // A header comes with its source beside it.
    auto choose = [&](const std::string& path) {
        // Only a header that was newly added brings its source; the source passes the same test
        // for another stage's name.
        const std::string source = fs::path(path).replace_extension(".cpp").generic_string();
        if (add(path) && fs::path(path).extension() == ".h" && all.count(source) > 0)
            add(source);
    };
    for (const auto& [path, file] : all)
        if (isStageSourceFile(file.filename().string(), stageId))
            choose(path);
    // Each chosen file is read once for its includes, and what they name is chosen in turn:
    // S19LockUI.h brings LockKit.h, which brings LockKit.cpp and LockBase.h.
    while (!pending.empty()) {
        const std::string path = pending.back();
        pending.pop_back();
        for (const std::string& include : includesOf(source::withoutComments(chosen.at(path))))
            for (const auto& entry : all)
                if (includes(include, entry.first))
                    choose(entry.first);
    }
    std::vector<SourceFile> files;
    // The map is sorted by path, which gives the promised order. The texts are moved out, as
    // `chosen` is not used again.
    for (auto& [path, text] : chosen)
        files.push_back({path, std::move(text)});
    return files;
}

std::string readToolkitHeaders(const std::string& stageDir)
{
    std::string text;
    // The line break keeps the last line of one header apart from the first of the next. A header
    // that can't be read adds just an empty line.
    for (const char* header : kToolkitHeaders)
        text += readText(fs::path(stageDir) / header) + "\n";
    return text;
}
