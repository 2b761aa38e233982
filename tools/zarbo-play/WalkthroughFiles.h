#pragma once

#include <string>
#include <vector>

// The walkthrough scripts of a folder: "stage_CC_SS.play", chapter CC and
// stage SS, in stage order. Other files are left alone; an entry named like
// a script that cannot be read (a folder, a file without read permission)
// is listed as unreadable, so that it is not passed over unseen.
struct WalkthroughFile {
    int chapter = 0;
    int stage = 0;
    std::string path;
    // "stage_01_01".
    std::string name;
    bool readable = false;
};

// Chapter and stage from a file name; false for a name of another form.
bool parseWalkthroughName(const std::string& fileName, int& chapter, int& stage);
// Sorted by chapter, then stage. A missing folder has no scripts.
std::vector<WalkthroughFile> findWalkthroughs(const std::string& folder);
