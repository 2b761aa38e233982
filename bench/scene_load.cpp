// Parses and builds a 500-node scene file, and builds it again from the
// cache; prints microseconds per load.
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Director.h"
#include "engine/base/GLView.h"
#include "engine/nodes/Node.h"
#include "engine/platform/FileUtils.h"
#include "engine/scenefile/SceneReader.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

using namespace engine;

namespace {

// 20 panels of 24 nodes (a mix of containers, labels and layers) under a
// root: 501 nodes, with a timeline of 40 tracks.
std::string makeSceneFile() {
    std::string panels;
    std::string tracks;
    for (int p = 0; p < 20; ++p) {
        std::string children;
        for (int c = 0; c < 24; ++c) {
            // Panel and item number together make each name unique, so a track that names its node
            // means exactly one.
            std::string name = "Item_" + std::to_string(p) + "_" + std::to_string(c);
            // Of the 24 items in a panel, 4 become labels, 4 colour layers and 16 plain nodes.
            const char* type = c % 6 == 0 ? "Label" : (c % 6 == 1 ? "LayerColor" : "Node");
            // The comma goes before every item but the first, which keeps the JSON list free of a
            // trailing one.
            children += std::string(children.empty() ? "" : ",") + "{ \"type\": \"" + type + "\", \"name\": \"" + name +
                        "\", \"position\": [" + std::to_string(c * 10) + ", \"50%\"], \"scale\": 1.5, \"rotation\": " +
                        std::to_string(c) + ", \"opacity\": 200, \"color\": [200, 100, 50]" +
                        (c % 6 == 0 ? ", \"text\": \"Item\", \"fontSize\": 20" : ", \"size\": [\"10%\", 40]") + " }";
            // Items 0 and 12 of each panel get a track, which makes 40 over the 20 panels; both
            // are labels.
            if (c % 12 == 0)
                tracks += std::string(tracks.empty() ? "" : ",") + "{ \"node\": \"" + name +
                          "\", \"property\": \"position\", \"keys\": [ { \"frame\": 0, \"value\": [0, 0] }, "
                          "{ \"frame\": 60, \"value\": [100, 50] } ] }";
        }
        panels += std::string(panels.empty() ? "" : ",") + "{ \"type\": \"Node\", \"name\": \"Panel_" +
                  std::to_string(p) + "\", \"size\": [\"100%\", \"100%\"], \"children\": [" + children + "] }";
    }
    return "{ \"version\": 1, \"root\": { \"name\": \"Root\", \"size\": [1136, 640], \"children\": [" + panels +
           "] }, \"timeline\": { \"duration\": 60, \"tracks\": [" + tracks +
           "], \"events\": [ { \"frame\": 60, \"name\": \"End\" } ] } }";
}

// Counts the node itself plus its whole subtree, so a leaf gives 1 and the generated scene 1 + 20
// + 480 = 501.
int countNodes(const Node* node) {
    int count = 1;
    for (const Node* child : node->getChildren()) count += countNodes(child);
    return count;
}

// Draining the pool in every round lets go of what that load created; otherwise 200 rounds of some
// 500 nodes would pile up. The drain is inside the timed span, so the figure covers giving the
// nodes up as well as building them.
template <typename Load>
double microsecondsPerLoad(int rounds, Load load) {
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < rounds; ++i) {
        load();
        AutoreleasePool::current().drain();
    }
    std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - start;
    return spent.count() / rounds;
}

} // namespace

int main() {
    Director* director = Director::getInstance();
    GLView* view = GLView::create("bench");
    view->setFrameSize(1136, 640);
    view->setDesignResolutionSize(1136, 640, ResolutionPolicy::FIXED_HEIGHT);
    director->setOpenGLView(view);

    std::filesystem::path dir = std::filesystem::temp_directory_path() / "zarbo-bench-scene-load";
    std::filesystem::create_directories(dir);
    // The temporary stream closes at the end of this statement, so the file is fully written
    // before the reader opens it.
    std::ofstream(dir / "bench_scene.csb") << makeSceneFile();
    FileUtils::getInstance()->setSearchPaths({dir.string()});
    SceneReader* reader = SceneReader::getInstance();

    Node* probe = reader->createNode("bench_scene.csb");
    if (!probe) {
        std::fprintf(stderr, "the benchmark scene did not load\n");
        return 1;
    }
    // Counted before the first measurement, because the drain in microsecondsPerLoad may free
    // `probe`; it must not be used after that.
    const int nodes = countNodes(probe);
    const int rounds = 200;
    // Purging in each round makes every load read and parse the file again; the purge itself is
    // timed too.
    double parseAndBuild = microsecondsPerLoad(rounds, [&] {
        reader->purgeCache();
        reader->createNode("bench_scene.csb");
    });
    // Fills the cache once outside the timing, so that no round of the two measurements below pays
    // for reading and parsing.
    reader->purgeCache();
    reader->createNode("bench_scene.csb");
    double buildFromCache = microsecondsPerLoad(rounds, [&] { reader->createNode("bench_scene.csb"); });
    double timeline = microsecondsPerLoad(rounds, [&] { reader->createTimeline("bench_scene.csb"); });

    std::printf("scene_load: %d nodes\n", nodes);
    std::printf("  read, parse and build: %.1f us per load\n", parseAndBuild);
    std::printf("  build from the cache:  %.1f us per load\n", buildFromCache);
    std::printf("  timeline from cache:   %.2f us per load\n", timeline);
    director->reset();
    std::filesystem::remove_all(dir);
    return 0;
}
