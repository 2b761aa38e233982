#pragma once

#include "tests/stages/StageSourceScan.h"

#include <map>
#include <set>
#include <string>
#include <vector>

// The data check: what a stage's code names (scanStageSource) against what
// its authored data holds, read from an assets folder in its source form
// (csv/, scenes/ as under assets/):
// - every scene object, node, timeline, step, prop, text, sound and scene
//   file the code names exists;
// - every frame event the code waits for is fired by a timeline of the
//   stage's scene files, of its timeline table's files or of the hero's;
// - every picture the data names (scene files, props and objects with their
//   "_stroke.png" highlights, step pictures) is a frame of an atlas that the
//   stage's row of Stage.csv lists or of its tips atlas, or an image file of
//   its own.
class StageDataCheck {
public:
    // `assetsDir` holds csv/ and scenes/; chapter and stage as in
    // "scene_CC_SS_NN".
    StageDataCheck(std::string assetsDir, int chapter, int stage);

    // One line per fault, "" free; empty when the stage's data holds
    // everything its code names.
    std::vector<std::string> check(const StageNames& names);

    // What was read, for tests and messages.
    const std::set<std::string>& dataNames(NameKind kind) { return m_data[kind]; }
    const std::set<std::string>& atlasFrames() const { return m_atlasFrames; }

private:
    void indexFiles();
    void readTables();
    void readSceneFiles();
    void readAtlases(const std::vector<std::string>& textureIds);
    // The JSON of a scene file: its node names, events and pictures.
    void readSceneFile(const std::string& fileName, bool stageOwn);
    // Whether the path lies in the stage's folder scenes/scene/stage_CC_SS/.
    bool isInStageFolder(const std::string& path) const;
    std::string pathOf(const std::string& fileName) const;
    void fault(const std::string& line) { m_faults.push_back(line); }

    std::string m_assetsDir;
    int m_chapter;
    int m_stage;
    std::string m_key;  // "CC_SS"
    int m_sceneCount = 0;
    std::map<std::string, std::string> m_files;  // file name -> path
    std::map<NameKind, std::set<std::string>> m_data;
    std::set<std::string> m_sceneFilesRead;
    // Pictures the data names, with where.
    std::map<std::string, std::string> m_pictures;
    std::set<std::string> m_atlasFrames;
    std::vector<std::string> m_faults;
};
