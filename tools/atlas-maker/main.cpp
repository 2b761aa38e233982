// atlas-maker [--frame-size WxH] [--max-width N] <frame list> <output folder>
//
// Draws a placeholder atlas for every frame named in the list (one name per
// line, optionally followed by its size; see FrameList.h) and writes
// <output folder>/<list name>.png and .plist in the format of
// docs/atlas-format.md, in one page of at most 4096 x 4096 pixels (see
// AtlasMaker.h). Problems are printed as "<list>: line N: reason"; bad lines
// are skipped, and the exit code is 1 when there was any or when the frames
// do not fit in one page.
#include "tools/atlas-maker/AtlasMaker.h"
#include "tools/atlas-maker/FrameList.h"

// cairo's text keeps fontconfig patterns for the program's lifetime.
#include "engine/base/LeakSuppressions.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

int usage(const char* program) {
    std::fprintf(stderr, "usage: %s [--frame-size WxH] [--max-width N] <frame list> <output folder>\n", program);
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    int frameWidth = 96, frameHeight = 96, maxWidth = 1024;
    std::vector<std::string> paths;
    for (int i = 1; i < argc; ++i) {
        std::string argument = argv[i];
        if (argument == "--frame-size" && i + 1 < argc) {
            if (std::sscanf(argv[++i], "%dx%d", &frameWidth, &frameHeight) != 2 || frameWidth <= 0 || frameHeight <= 0)
                return usage(argv[0]);
        } else if (argument == "--max-width" && i + 1 < argc) {
            maxWidth = std::atoi(argv[++i]);
            if (maxWidth <= 0) return usage(argv[0]);
        } else {
            paths.push_back(argument);
        }
    }
    if (paths.size() != 2) return usage(argv[0]);
    const std::filesystem::path listPath = paths[0], folder = paths[1];

    std::ifstream in(listPath, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "%s: cannot read\n", listPath.c_str());
        return 1;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::vector<std::string> problems;
    std::vector<FrameRequest> frames = parseFrameList(text.str(), frameWidth, frameHeight, problems);
    for (const std::string& problem : problems) std::fprintf(stderr, "%s: %s\n", listPath.c_str(), problem.c_str());

    std::error_code error;
    std::filesystem::create_directories(folder, error);
    AtlasMaker maker(maxWidth);
    if (!maker.write(frames, folder.string(), listPath.stem().string())) {
        for (const std::string& problem : maker.errors()) std::fprintf(stderr, "%s\n", problem.c_str());
        return 1;
    }
    std::printf("%s: %zu frames\n", (folder / (listPath.stem().string() + ".plist")).c_str(), frames.size());
    return problems.empty() ? 0 : 1;
}
