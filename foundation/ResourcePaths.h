#pragma once

#include <string>
#include <vector>

// Where the game looks for its resources: 39 folders inside the resource
// root, in this order: "csv", "json", "sound", "res", "res/common", then the
// scene editor's output folder E (a build setting), E/stages, E/ui,
// E/particle, E/animation, E/scene, E/scene/public, E/scene/comic,
// E/scene/animation and one folder per stage, E/scene/stage_01_01 to
// E/scene/stage_05_05 (chapter, stage), chapter by chapter.
class ResourcePaths {
public:
    static constexpr int CHAPTER_COUNT = 5;
    static constexpr int STAGES_PER_CHAPTER = 5;

    // The scene editor's output folder, relative to the resource root.
    static std::string editorFolder();

    // The search paths, each prefixed with `root` and '/' when `root` is not
    // empty. Start-up passes "" (the paths stay relative, as on the device).
    static std::vector<std::string> searchPaths(const std::string& root = "");
};
