/*
 * Builds the ordered folder list from a fixed part and a generated part, then puts the root in
 * front of each entry.
 */
#include "foundation/ResourcePaths.h"

#include "foundation/Format.h"

#include "ResourceSettings.h"

std::string ResourcePaths::editorFolder()
{
    return SCENE_EDITOR_FOLDER;
}

std::vector<std::string> ResourcePaths::searchPaths(const std::string& root)
{
    const std::string editor = editorFolder();
    std::vector<std::string> relative = {
        "csv",
        "json",
        "sound",
        "res",
        "res/common",
        editor,
        editor + "/stages",
        editor + "/ui",
        editor + "/particle",
        editor + "/animation",
        editor + "/scene",
        editor + "/scene/public",
        editor + "/scene/comic",
        editor + "/scene/animation",
    };
    // Both counters start at 1 and are padded to two digits: chapter 2, stage 3 gives
    // "/scene/stage_02_03" below the editor folder.
    for (int chapter = 1; chapter <= CHAPTER_COUNT; ++chapter)
        for (int stage = 1; stage <= STAGES_PER_CHAPTER; ++stage)
            relative.push_back(editor + format("/scene/stage_%02d_%02d", chapter, stage));

    if (root.empty())
        return relative;
    // The root is not empty here, as back() requires; "data" and "data/" both turn "csv" into
    // "data/csv".
    const std::string prefix = root.back() == '/' ? root : root + "/";
    std::vector<std::string> paths;
    for (const std::string& path : relative)
        paths.push_back(prefix + path);
    return paths;
}
