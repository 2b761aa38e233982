#pragma once

#include <filesystem>
#include <string>
#include <vector>

// Turns an authored asset folder into the game's runtime resource folder
// (layout in docs/assets.md):
//   csv/     tables: a file X.csv, or a folder X/ of fragments merged into X.csv;
//            enciphered or plain as the game's table catalog says, CR LF
//   scenes/  copied into the scene editor's output folder (a build setting)
//   json/ sound/ res/   copied as they are
//   walkthroughs/       not a runtime resource, left out
// A frame list X.frames among the copied files asks for the placeholder
// atlas X.plist / X.png in the same runtime folder, drawn by the atlas tool.
// Every source is checked before anything is written; a refused source
// leaves the output folder as it was.
class AssetPacker {
public:
    // Marks a folder as the packer's own, so it may clear it on the next run.
    static constexpr const char* MARKER_FILE = ".zarbo-packed";
    // Written last, only when everything was written: the file the build
    // waits for, so a failed run is run again.
    static constexpr const char* COMPLETE_FILE = ".zarbo-packed-complete";

    AssetPacker(std::filesystem::path sourceDir, std::filesystem::path outputDir, std::string editorFolder);

    // The placeholder atlas tool, run as `<tool> <frame list> <folder>`.
    // Without one, frame lists are only counted.
    void setAtlasTool(std::string path) { m_atlasTool = std::move(path); }

    bool run();
    // "file:line: reason", one per refusal.
    const std::vector<std::string>& errors() const { return m_errors; }
    // One line: what was written.
    std::string summary() const;

private:
    struct TableJob {
        std::string name;
        std::string text;
        bool enciphered;
    };
    struct CopyJob {
        std::filesystem::path from;
        std::filesystem::path to;
    };

    void planTables(const std::filesystem::path& csvDir);
    void planTable(const std::string& tableName, const std::vector<std::filesystem::path>& sources, bool fragments);
    void planCopies(const std::filesystem::path& fromDir, const std::filesystem::path& toDir);
    bool prepareOutput();
    bool writeOutput();
    void makePlaceholderAtlases();
    std::string shown(const std::filesystem::path& path) const;

    std::filesystem::path m_sourceDir;
    std::filesystem::path m_outputDir;
    std::string m_editorFolder;
    std::string m_atlasTool;
    std::vector<TableJob> m_tables;
    std::vector<CopyJob> m_copies;
    std::vector<CopyJob> m_frameLists; // to: the atlas's folder
    std::vector<std::string> m_errors;
};
