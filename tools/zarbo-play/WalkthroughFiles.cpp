/*
 * Lists a folder's walkthrough scripts, taking chapter and stage from each file name and sorting
 * by them, since a directory is read in no particular order.
 */
#include "tools/zarbo-play/WalkthroughFiles.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>

bool parseWalkthroughName(const std::string& fileName, int& chapter, int& stage)
{
    int consumed = 0;
    // sscanf returns 2 even when ".play" does not match; only `consumed`, still 0 then, shows it.
    if (std::sscanf(fileName.c_str(), "stage_%2d_%2d.play%n", &chapter, &stage, &consumed) != 2)
        return false;
    // Sixteen characters force two-digit numbers: "stage_1_1.play" has 14 and is refused.
    return consumed == static_cast<int>(fileName.size()) && fileName.size() == 16 && chapter > 0 && stage > 0;
}

std::vector<WalkthroughFile> findWalkthroughs(const std::string& folder)
{
    std::vector<WalkthroughFile> files;
    std::error_code error;
    // With an error code passed, a missing folder yields an empty loop instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        WalkthroughFile file;
        const std::string fileName = entry.path().filename().string();
        if (!parseWalkthroughName(fileName, file.chapter, file.stage))
            continue;
        file.path = entry.path().string();
        file.name = entry.path().stem().string();
        file.readable = entry.is_regular_file(error) && std::ifstream(file.path).good();
        files.push_back(file);
    }
    std::sort(files.begin(), files.end(), [](const WalkthroughFile& a, const WalkthroughFile& b) {
        return a.chapter != b.chapter ? a.chapter < b.chapter : a.stage < b.stage;
    });
    return files;
}
