// scene-preview: draws a scene file (at a frame of its timeline) into a PNG,
// optionally with every node's box and name on top, so authors can look at
// what they wrote. Usage: see printUsage below and docs/scene-files.md.
#include "NodeBoxes.h"

#include "engine/base/Director.h"
#include "engine/base/GLView.h"
#include "engine/base/Log.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scenefile/SceneReader.h"
#include "engine/scenefile/Timeline.h"
#include "engine/ui/LayoutPass.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

using namespace engine;

namespace {

// What the command line asked for. A width and height of 0 mean that no --size was given, and main
// then chooses the size.
struct Options {
    std::vector<std::string> searchPaths;
    std::vector<std::string> atlases;
    std::string animation;
    int frame = 0;
    int width = 0;
    int height = 0;
    bool boxes = false;
    Color4B background{40, 40, 48, 255};
    std::string input;
    std::string output;
};

void printUsage() {
    std::fprintf(stderr,
                 "usage: scene-preview [options] FILE.csb OUT.png\n"
                 "  --search DIR       add a search path (default: the file's folder)\n"
                 "  --atlas NAME       load a sprite-frame atlas (.plist) first\n"
                 "  --animation NAME   show a frame of this named animation\n"
                 "  --frame N          the frame to show (within the animation when given), default 0\n"
                 "  --size WxH         picture size (default: the root's size, else 1136x640)\n"
                 "  --background #rrggbb\n"
                 "  --boxes            draw every node's box and name on top\n");
}

// Takes exactly seven characters and leaves `out` alone on failure. For #ff8000 the shifts give
// ff, ff80 and ff8000, and the casts keep the low byte of each: ff, 80 and 00. Alpha is always
// 255.
bool parseColour(const std::string& text, Color4B& out) {
    if (text.size() != 7 || text[0] != '#') return false;
    char* end = nullptr;
    unsigned long value = std::strtoul(text.c_str() + 1, &end, 16);
    // strtoul stops at the first character that is no hex digit, so #12345g ends before the
    // terminator and is refused.
    if (*end != '\0') return false;
    out = Color4B(static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 8), static_cast<uint8_t>(value), 255);
    return true;
}

// Options and the two file names may come in any order; the first name is the input, the second
// the output. On false, `options` may be partly filled, and main only prints the usage.
bool parseOptions(int argc, char** argv, Options& options) {
    std::vector<std::string> positional;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Takes the next argument, whatever it looks like, and moves `i` past it. When there is
        // none it returns false, the option's own branch is not entered, and the chain falls
        // through to the last else: a trailing --frame is a usage error.
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        std::string text;
        if (arg == "--boxes") {
            options.boxes = true;
        } else if (arg == "--search" && value(text)) {
            options.searchPaths.push_back(text);
        } else if (arg == "--atlas" && value(text)) {
            options.atlases.push_back(text);
        } else if (arg == "--animation" && value(text)) {
            options.animation = text;
        } else if (arg == "--frame" && value(text)) {
            options.frame = std::atoi(text.c_str());
        } else if (arg == "--size" && value(text)) {
            // Both numbers must be read and lie within 1 to 8192. Refusing 0 keeps it free to mean
            // "not given".
            if (std::sscanf(text.c_str(), "%dx%d", &options.width, &options.height) != 2 || options.width <= 0 ||
                options.height <= 0 || options.width > 8192 || options.height > 8192)
                return false;
        } else if (arg == "--background" && value(text)) {
            if (!parseColour(text, options.background)) return false;
        } else if (!arg.empty() && arg[0] != '-') {
            positional.push_back(arg);
        } else {
            return false;
        }
    }
    if (positional.size() != 2) return false;
    options.input = positional[0];
    options.output = positional[1];
    return true;
}

// Shows the asked-for frame; false with a message when it cannot.
bool showFrame(Timeline* timeline, const Options& options) {
    int frame = options.frame;
    // With a named animation the frame counts from that animation's start and stops at its end:
    // for one running from 30 to 50, --frame 5 shows 35 and --frame 25 shows 50. Without a name,
    // the number goes to the timeline as it is.
    if (!options.animation.empty()) {
        if (!timeline->play(options.animation, false)) {
            std::fprintf(stderr, "scene-preview: no animation named '%s'\n", options.animation.c_str());
            return false;
        }
        frame = std::min(timeline->getStartFrame() + options.frame, timeline->getEndFrame());
    }
    timeline->gotoFrameAndPause(frame);
    return true;
}

} // namespace

// Returns 2 for a bad command line, 1 when the scene, the animation or the PNG fails, and 0 once
// the picture is written.
int main(int argc, char** argv) {
    Options options;
    if (!parseOptions(argc, argv, options)) {
        printUsage();
        return 2;
    }
    Log::setEcho(true);

    std::filesystem::path input(options.input);
    std::vector<std::string> paths = options.searchPaths;
    // The file's own folder is added even when --search is given, after those folders. A bare file
    // name has no parent path and gets the current folder.
    paths.push_back(input.has_parent_path() ? input.parent_path().string() : ".");
    // Must come before the atlases and the scene, which are named without their folders and looked
    // up on these paths.
    FileUtils::getInstance()->setSearchPaths(paths);
    for (const std::string& atlas : options.atlases) SpriteFrameCache::getInstance()->addSpriteFramesWithFile(atlas);

    // Scene files are found by bare name, as the game finds them.
    const std::string name = input.filename().string();
    SceneReader* reader = SceneReader::getInstance();
    std::shared_ptr<const SceneDescription> description = reader->getDescription(name);
    if (!description) return 1;
    int width = options.width;
    int height = options.height;
    // Testing the width is enough, as parseOptions accepts --size only with both numbers.
    if (width == 0) {
        const SceneNodeDescription& root = description->root;
        // The root's size counts only when both sides are absolute and at least 1: a percentage
        // has no parent to refer to here, and the casts below would cut 0.5 to 0. Otherwise both
        // sides fall back together, to 1136x640.
        bool sized = root.size && !root.size->x.percent && !root.size->y.percent && root.size->x.value >= 1 &&
                     root.size->y.value >= 1;
        width = sized ? static_cast<int>(root.size->x.value) : 1136;
        height = sized ? static_cast<int>(root.size->y.value) : 640;
    }

    Director* director = Director::getInstance();
    GLView* view = GLView::create("scene-preview");
    view->setFrameSize(static_cast<float>(width), static_cast<float>(height));
    // Frame and design size are equal, so one scene unit is one pixel of the picture, the scale
    // drawNodeBoxes relies on too.
    view->setDesignResolutionSize(static_cast<float>(width), static_cast<float>(height), ResolutionPolicy::FIXED_HEIGHT);
    director->setOpenGLView(view);
    Scene* scene = Scene::create();
    director->runWithScene(scene);

    Node* root = reader->createNode(name);
    Timeline* timeline = reader->createTimeline(name);
    if (!root || !timeline) return 1;
    // A screen fills the picture, as the game sizes it; a node file without
    // a size of its own (a figure, a prop) is shown at the centre.
    if (root->getContentSize().width > 0 && root->getContentSize().height > 0)
        ui::LayoutPass::applyWithSize(root, Size(static_cast<float>(width), static_cast<float>(height)));
    else
        root->setPosition(static_cast<float>(width) / 2, static_cast<float>(height) / 2);
    scene->addChild(root);
    // The timeline has to be attached to the root before showFrame moves it, because the frame's
    // values are applied to that tree.
    root->runAction(timeline);
    if (!showFrame(timeline, options)) return 1;

    Image image = Renderer::render(scene, width, height, options.background);
    // Drawn after the render, so the boxes lie on top of the picture, and with the tree still
    // paused at the frame shown.
    if (options.boxes) drawNodeBoxes(image, root);
    if (!image.savePNG(options.output)) {
        std::fprintf(stderr, "scene-preview: cannot write '%s'\n", options.output.c_str());
        return 1;
    }
    // Prints the timeline's current frame instead of the number asked for, as showFrame may have
    // shifted or limited it.
    std::printf("%s: %dx%d, frame %d%s%s -> %s\n", name.c_str(), width, height, timeline->getCurrentFrame(),
                options.animation.empty() ? "" : " of ", options.animation.c_str(), options.output.c_str());
    director->reset();
    return 0;
}
