// zarbo-asset-packer <assets folder> <output folder>
//
// Packs authored assets into the game's runtime resource folder (see
// docs/assets.md). Prints every refused source as "file:line: reason" and
// exits with 1 when there is one; the build runs it through
// zarbo_pack_assets() in cmake/ZarboAssets.cmake.
#include "tools/asset-packer/AssetPacker.h"

#include "foundation/ResourcePaths.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <assets folder> <output folder>\n", argv[0]);
        return 2;
    }
    AssetPacker packer(argv[1], argv[2], ResourcePaths::editorFolder());
    if (!packer.run()) {
        for (const std::string& error : packer.errors())
            std::fprintf(stderr, "%s\n", error.c_str());
        std::fprintf(stderr, "zarbo-asset-packer: %zu problem(s), nothing packed\n", packer.errors().size());
        return 1;
    }
    std::printf("%s\n", packer.summary().c_str());
    return 0;
}
