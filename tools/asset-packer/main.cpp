// zarbo-asset-packer [--atlas-tool <program>] <assets folder> <output folder>
//
// Packs authored assets into the game's runtime resource folder (see
// docs/assets.md). Prints every refused source as "file:line: reason" and
// exits with 1 when there is one; the build runs it through
// zarbo_pack_assets() in cmake/ZarboAssets.cmake.
#include "tools/asset-packer/AssetPacker.h"

#include "foundation/ResourcePaths.h"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    std::string atlasTool;
    std::vector<std::string> folders;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--atlas-tool" && i + 1 < argc)
            atlasTool = argv[++i];
        else
            folders.push_back(argument);
    }
    if (folders.size() != 2) {
        std::fprintf(stderr, "usage: %s [--atlas-tool <program>] <assets folder> <output folder>\n", argv[0]);
        return 2;
    }
    AssetPacker packer(folders[0], folders[1], ResourcePaths::editorFolder());
    packer.setAtlasTool(atlasTool);
    if (!packer.run()) {
        for (const std::string& error : packer.errors())
            std::fprintf(stderr, "%s\n", error.c_str());
        std::fprintf(stderr, "zarbo-asset-packer: %zu problem(s), nothing packed\n", packer.errors().size());
        return 1;
    }
    std::printf("%s\n", packer.summary().c_str());
    return 0;
}
