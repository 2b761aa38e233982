#pragma once

#include <map>
#include <string>
#include <vector>

// The hero's files, made from the common timeline table: one skeleton whose
// every bone carries every costume as a named skin (and a bone "Scarf"), the
// frame list of the atlas its skins draw from, and one small animation file
// per row of the table that instances the skeleton and fires the frame
// events the stages wait for.
class HeroFiles {
public:
    // The folder below assets/ the files go to.
    static constexpr const char* FOLDER = "scenes/animation";
    static constexpr const char* SKELETON_FILE = "zarbo_skeleton.csb";
    static constexpr const char* FRAME_LIST_FILE = "zarbo_hero.frames";

    // Reads `commonTimelineCsv` (the LF source of CommonTimeline.csv).
    // False with `errors` when the table cannot be used.
    bool build(const std::string& commonTimelineCsv);

    // File name (inside FOLDER) -> content.
    const std::map<std::string, std::string>& files() const { return m_files; }
    const std::vector<std::string>& errors() const { return m_errors; }

private:
    struct Row {
        std::string id;
        std::string file;
        std::string event;
        bool loop = false;
    };

    bool readRows(const std::string& csv, std::vector<Row>& rows);
    std::string animationFile(const Row& row) const;

    std::map<std::string, std::string> m_files;
    std::vector<std::string> m_errors;
};
