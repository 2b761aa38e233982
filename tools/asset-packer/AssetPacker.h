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
// Every source is checked before anything is written; a refused source
// leaves the output folder as it was.
class AssetPacker {
public:
    // Marks a folder as the packer's own, so it may clear it on the next run;
    // also the file the build waits for.
    static constexpr const char* MARKER_FILE = ".zarbo-packed";

    AssetPacker(std::filesystem::path sourceDir, std::filesystem::path outputDir, std::string editorFolder);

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
    std::string shown(const std::filesystem::path& path) const;

    std::filesystem::path m_sourceDir;
    std::filesystem::path m_outputDir;
    std::string m_editorFolder;
    std::vector<TableJob> m_tables;
    std::vector<CopyJob> m_copies;
    std::vector<CopyJob> m_frameLists;
    std::vector<std::string> m_errors;
};
