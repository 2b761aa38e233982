/*
 * Packs in two phases. run() first walks the source folder and turns it into three job lists
 * (tables, copies, frame lists), collecting refusals in m_errors; only if none turned up does it
 * clear the output folder and write. Tables are read, checked and built in memory while planning,
 * whereas copies and frame lists hold just paths that are opened during writing. Nothing empties
 * the lists between runs, so a packer object serves one run().
 */
#include "tools/asset-packer/AssetPacker.h"

#include "tools/asset-packer/TablePacker.h"

#include "foundation/EncryptUtil.h"
#include "foundation/TableCatalog.h"

#include <algorithm>
#include <fstream>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Files that document the sources and never ship.
bool isIgnored(const fs::path& path)
{
    // This applies to folders as well as files and at each level, so a folder whose name starts
    // with a dot is skipped with all it contains.
    const std::string name = path.filename().string();
    return name.empty() || name.front() == '.' || name == "README.md";
}

// Directory iteration has no specified order. Sorting makes the order of merged fragments, and so
// the packed table, the same on every machine. Only direct children are listed, and a folder that
// cannot be opened throws.
std::vector<fs::path> sortedEntries(const fs::path& dir)
{
    std::vector<fs::path> entries;
    for (const fs::directory_entry& entry : fs::directory_iterator(dir))
        if (!isIgnored(entry.path()))
            entries.push_back(entry.path());
    std::sort(entries.begin(), entries.end());
    return entries;
}

} // namespace

AssetPacker::AssetPacker(fs::path sourceDir, fs::path outputDir, std::string editorFolder)
    : m_sourceDir(std::move(sourceDir))
    , m_outputDir(std::move(outputDir))
    , m_editorFolder(std::move(editorFolder))
{
}

// Normalises the text of the path without touching the disk, so it also works for outputs that do
// not exist yet: "a/./b/../c" is shown as "a/c".
std::string AssetPacker::shown(const fs::path& path) const
{
    return path.lexically_normal().string();
}

bool AssetPacker::run()
{
    if (!fs::is_directory(m_sourceDir)) {
        m_errors.push_back(shown(m_sourceDir) + ": not a folder");
        return false;
    }
    // A refusal does not end the loop, so one run reports the problems of all folders together.
    for (const fs::path& entry : sortedEntries(m_sourceDir)) {
        const std::string name = entry.filename().string();
        if (!fs::is_directory(entry)) {
            m_errors.push_back(shown(entry) + ": only folders belong at the top of the assets");
        } else if (name == "csv") {
            planTables(entry);
        } else if (name == "scenes") {
            // The editor folder must be a relative path: operator/ would drop m_outputDir in front
            // of an absolute one.
            planCopies(entry, m_outputDir / m_editorFolder);
        } else if (name == "json" || name == "sound" || name == "res") {
            planCopies(entry, m_outputDir / name);
        } else if (name != "walkthroughs") {
            m_errors.push_back(shown(entry) + ": not a resource folder (csv, scenes, json, sound, res, walkthroughs)");
        }
    }
    // Up to here the output folder has not been touched. prepareOutput() deletes its contents, so
    // it must come after this check.
    if (!m_errors.empty())
        return false;
    return prepareOutput() && writeOutput();
}

void AssetPacker::planTables(const fs::path& csvDir)
{
    for (const fs::path& entry : sortedEntries(csvDir)) {
        if (fs::is_directory(entry)) {
            std::vector<fs::path> fragments;
            for (const fs::path& fragment : sortedEntries(entry)) {
                if (fs::is_regular_file(fragment) && fragment.extension() == ".csv")
                    fragments.push_back(fragment);
                else
                    m_errors.push_back(shown(fragment) + ": a table's fragment folder holds only .csv files");
            }
            const std::string tableName = entry.filename().string() + ".csv";
            // A table authored both ways is refused because both plans would write the same output
            // file. A stray entry reported above does not keep the good fragments from being
            // planned, so their own errors show in the same run.
            if (fragments.empty())
                m_errors.push_back(shown(entry) + ": no fragments of " + tableName);
            else if (fs::exists(csvDir / tableName))
                m_errors.push_back(shown(entry) + ": " + tableName + " is also authored as one file");
            else
                planTable(tableName, fragments, true);
        } else if (entry.extension() == ".csv") {
            planTable(entry.filename().string(), {entry}, false);
        } else {
            m_errors.push_back(shown(entry) + ": only tables (.csv) belong in csv/");
        }
    }
}

void AssetPacker::planTable(const std::string& tableName, const std::vector<fs::path>& sources, bool fragments)
{
    // The catalog decides both whether the table is accepted and whether it is enciphered.
    // `sources` must not be empty, since the refusal names its first entry; both callers see to
    // that.
    const TableStorage storage = TableCatalog::storageOf(tableName);
    if (storage == TableStorage::Unknown) {
        m_errors.push_back(shown(sources.front()) + ": " + tableName +
                           " is not a table of the game (foundation/TableCatalog.cpp lists them)");
        return;
    }
    std::vector<TablePacker::Source> inputs;
    for (const fs::path& source : sources)
        inputs.push_back({source.string(), shown(source)});
    std::string text;
    // buildText() reports its own refusals into m_errors, so a false result needs no message here.
    if (TablePacker::buildText(tableName, inputs, fragments, text, m_errors))
        m_tables.push_back({tableName, std::move(text), storage == TableStorage::Enciphered});
}

void AssetPacker::planCopies(const fs::path& fromDir, const fs::path& toDir)
{
    for (const fs::path& entry : sortedEntries(fromDir)) {
        if (fs::is_directory(entry)) {
            // Recursion carries the subfolder name along, so the tree under `fromDir` is repeated
            // under `toDir`.
            planCopies(entry, toDir / entry.filename());
        } else if (entry.extension() == ".csv") {
            // Copied as they are they would keep LF line ends and skip the cipher.
            m_errors.push_back(shown(entry) + ": tables belong in csv/");
        } else if (entry.extension() == ".frames") {
            // The list itself is not copied. For res/ui/menu.frames the job's target is the folder
            // res/ui in the output, not a file name as in m_copies.
            m_frameLists.push_back({entry, toDir});
        } else {
            m_copies.push_back({entry, toDir / entry.filename()});
        }
    }
}

bool AssetPacker::prepareOutput()
{
    std::error_code error;
    // A missing or empty folder is accepted as it is; one with contents must carry the marker
    // before anything in it is deleted. Clearing includes COMPLETE_FILE, so a run that fails later
    // does not look finished.
    if (fs::exists(m_outputDir)) {
        if (!fs::is_directory(m_outputDir) ||
            (!fs::is_empty(m_outputDir) && !fs::exists(m_outputDir / MARKER_FILE))) {
            m_errors.push_back(shown(m_outputDir) + ": exists and was not made by the packer; not touched");
            return false;
        }
        // Starts afresh, so a removed source leaves nothing stale behind.
        for (const fs::directory_entry& entry : fs::directory_iterator(m_outputDir))
            fs::remove_all(entry.path(), error);
    }
    fs::create_directories(m_outputDir, error);
    // The marker goes in before any other output. If the run breaks off halfway, the next one
    // still recognises the folder as its own and may clear it.
    std::ofstream marker(m_outputDir / MARKER_FILE);
    marker << "made by zarbo-asset-packer; cleared on every run\n";
    // A failed create_directories() is caught here too, as the marker then cannot be opened.
    if (!marker) {
        m_errors.push_back(shown(m_outputDir) + ": cannot create the folder");
        return false;
    }
    return true;
}

bool AssetPacker::writeOutput()
{
    std::error_code error;
    if (!m_tables.empty())
        fs::create_directories(m_outputDir / "csv", error);
    // A failed write is noted and the loop goes on, so all failures are listed at once.
    for (const TableJob& table : m_tables) {
        const fs::path path = m_outputDir / "csv" / table.name;
        if (!EncryptUtil::writeToFile(Bytes(table.text.begin(), table.text.end()), path.string(), table.enciphered))
            m_errors.push_back(shown(path) + ": cannot write");
    }
    for (const CopyJob& copy : m_copies) {
        // Its error is not checked, because copy_file() fails and reports when the folder is
        // missing.
        fs::create_directories(copy.to.parent_path(), error);
        if (!fs::copy_file(copy.from, copy.to, fs::copy_options::overwrite_existing, error))
            m_errors.push_back(shown(copy.to) + ": cannot copy (" + error.message() + ")");
    }
    makePlaceholderAtlases();
    // run() gets here only with an empty m_errors, so any entry now comes from writing or from the
    // atlas tool.
    if (!m_errors.empty())
        return false;
    std::ofstream complete(m_outputDir / COMPLETE_FILE);
    complete << summary() << "\n";
    return static_cast<bool>(complete);
}

void AssetPacker::makePlaceholderAtlases()
{
    // Having no tool is not an error; summary() then reports how many atlases are missing.
    if (m_atlasTool.empty())
        return;
    std::error_code error;
    for (const CopyJob& list : m_frameLists) {
        fs::create_directories(list.to, error);
        // Named strings keep the characters alive while `arguments` points at them. The array must
        // end in a null pointer.
        const std::string listPath = list.from.string();
        const std::string folder = list.to.string();
        char* arguments[] = {const_cast<char*>(m_atlasTool.c_str()), const_cast<char*>(listPath.c_str()),
                             const_cast<char*>(folder.c_str()), nullptr};
        pid_t child = 0;
        int status = 0;
        // posix_spawn() returns an error number rather than -1, and takes the path as given
        // without searching PATH. Waiting inside the loop runs one tool at a time and leaves no
        // zombie process.
        if (::posix_spawn(&child, m_atlasTool.c_str(), nullptr, nullptr, arguments, environ) != 0 ||
            ::waitpid(child, &status, 0) != child) {
            m_errors.push_back(shown(list.from) + ": cannot run the atlas tool " + m_atlasTool);
        } else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            m_errors.push_back(shown(list.from) + ": the atlas tool refused the frame list");
        }
    }
}

std::string AssetPacker::summary() const
{
    // All counts are of planned jobs, so the line is true only after run() has succeeded. Frame
    // lists are not among the copied files.
    const size_t enciphered =
        std::count_if(m_tables.begin(), m_tables.end(), [](const TableJob& table) { return table.enciphered; });
    std::string line = "packed " + std::to_string(m_tables.size()) + " tables (" + std::to_string(enciphered) +
                       " enciphered) and copied " + std::to_string(m_copies.size()) + " files into " +
                       shown(m_outputDir);
    if (!m_frameLists.empty() && m_atlasTool.empty())
        line += "; no atlas tool, so " + std::to_string(m_frameLists.size()) + " placeholder atlases are missing";
    else if (!m_frameLists.empty())
        line += "; drew " + std::to_string(m_frameLists.size()) + " placeholder atlases";
    return line;
}
