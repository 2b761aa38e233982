// Frame cost of a busy scene: about 2,000 nodes, half of them animated by
// looping move, fade and rotate actions, ticked through the director (the
// scheduler and the action manager) and then through the transform pass a
// draw makes over the tree. Prints the node and action counts and the time
// per node per frame, for two loads:
// - "one each": every animated node runs one of the three kinds, in turn;
// - "all three": every animated node runs all three at once.
#include "engine/actions/Actions.h"
#include "engine/base/Clock.h"
#include "engine/base/Director.h"
#include "engine/base/GLView.h"
#include "engine/nodes/Scene.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

using namespace engine;

namespace {

constexpr int kGroups = 40;
constexpr int kNodesPerGroup = 50;
constexpr int kWarmUpFrames = 120;
constexpr int kBatches = 31;
constexpr int kFramesPerBatch = 100;

enum class Load { ONE_EACH, ALL_THREE };

void runMove(Node* node, float phase) {
    MoveBy* move = MoveBy::create(0.8f + phase, Vec2(30, 10));
    node->runAction(RepeatForever::create(Sequence::create(move, move->reverse())));
}

void runFade(Node* node, float phase) {
    node->runAction(RepeatForever::create(Sequence::create(FadeOut::create(0.5f + phase), FadeIn::create(0.5f))));
}

void runRotate(Node* node, float phase) { node->runAction(RepeatForever::create(RotateBy::create(2.0f + phase, 360))); }

void animate(Node* node, int index, Load load) {
    // Different lengths, so the loops do not all restart in the same frame.
    float phase = static_cast<float>(index % 7) * 0.1f;
    if (load == Load::ALL_THREE) {
        runMove(node, phase);
        runFade(node, phase);
        runRotate(node, phase);
        return;
    }
    switch (index % 3) {
    case 0: runMove(node, phase); break;
    case 1: runFade(node, phase); break;
    default: runRotate(node, phase); break;
    }
}

struct Counts {
    int nodes = 1;
    int animated = 0;
};

// A scene of groups of nodes; every other node of a group is animated.
Scene* buildScene(Load load, Counts& counts) {
    Scene* scene = Scene::create();
    for (int g = 0; g < kGroups; ++g) {
        Node* group = Node::create();
        group->setPosition(Vec2(static_cast<float>(g * 25), 100));
        group->setContentSize(Size(200, 200));
        scene->addChild(group);
        ++counts.nodes;
        for (int i = 0; i < kNodesPerGroup; ++i) {
            Node* node = Node::create();
            node->setContentSize(Size(32, 32));
            node->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
            node->setPosition(Vec2(static_cast<float>(i * 4), static_cast<float>(i * 3)));
            group->addChild(node, i);
            ++counts.nodes;
            if (i % 2 == 0) animate(node, counts.animated++, load);
        }
    }
    return scene;
}

// What a draw does before painting: every node's node-to-world transform.
float updateTransforms(const Node* node, const AffineTransform& parentToWorld) {
    AffineTransform toWorld = parentToWorld.concat(node->getNodeToParentTransform());
    float sum = toWorld.tx + toWorld.ty;
    for (const Node* child : node->getChildren()) sum += updateTransforms(child, toWorld);
    return sum;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void measure(const char* name, Load load) {
    Director* director = Director::getInstance();
    director->reset();
    GLView* view = GLView::create("bench");
    view->setFrameSize(1136, 640);
    view->setDesignResolutionSize(1136, 640, ResolutionPolicy::FIXED_HEIGHT);
    director->setOpenGLView(view);

    Counts counts;
    director->runWithScene(buildScene(load, counts));
    for (int i = 0; i < kWarmUpFrames; ++i) director->tick();

    // Batches of frames, reporting the median batch, so other work on the
    // machine skews the figure less.
    using SteadyClock = std::chrono::steady_clock;
    std::vector<double> tickTimes;
    std::vector<double> transformTimes;
    std::vector<double> totalTimes;
    volatile float sink = 0;
    for (int batch = 0; batch < kBatches; ++batch) {
        double tickSeconds = 0;
        double transformSeconds = 0;
        for (int i = 0; i < kFramesPerBatch; ++i) {
            auto start = SteadyClock::now();
            director->tick();
            auto ticked = SteadyClock::now();
            sink = sink + updateTransforms(director->getRunningScene(), AffineTransform::IDENTITY);
            auto done = SteadyClock::now();
            tickSeconds += std::chrono::duration<double>(ticked - start).count();
            transformSeconds += std::chrono::duration<double>(done - ticked).count();
        }
        double toNanosPerNodeFrame = 1e9 / (static_cast<double>(counts.nodes) * kFramesPerBatch);
        tickTimes.push_back(tickSeconds * toNanosPerNodeFrame);
        transformTimes.push_back(transformSeconds * toNanosPerNodeFrame);
        totalTimes.push_back((tickSeconds + transformSeconds) * toNanosPerNodeFrame);
    }

    std::printf("load \"%s\": %d nodes, %d animated, %zu running actions, %d frames\n", name, counts.nodes,
                counts.animated, director->getActionManager()->getNumberOfRunningActions(),
                kBatches * kFramesPerBatch);
    std::printf("  tick (scheduler + actions): %6.2f ns per node per frame\n", median(tickTimes));
    std::printf("  transform pass:             %6.2f ns per node per frame\n", median(transformTimes));
    std::printf("  total:                      %6.2f ns per node per frame\n", median(totalTimes));
    director->reset();
}

} // namespace

int main() {
    Clock::useSimulatedTime(1767225600);
    measure("one each", Load::ONE_EACH);
    measure("all three", Load::ALL_THREE);
    return 0;
}
