/*
 * Builds, on first call, the small world the fuzz targets run in and hands back the same one
 * afterwards: a director with a running scene, and a temporary folder for files. Both are held in
 * function-local statics, so what a target leaves in them carries over to its next input.
 */
#include "fuzz/common/FuzzWorld.h"

#include "engine/base/Clock.h"
#include "engine/base/Director.h"
#include "engine/base/GLView.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/FileUtils.h"

#include <cstdlib>
#include <unistd.h>

namespace fuzz {

namespace {

// The log keeps only its last lines: logged faults are expected, and a log
// that grows with every input would look like a leak to libFuzzer.
void keepTheLogShort()
{
    engine::Log::setCapacity(2);
}

} // namespace

engine::Scene* runningScene()
{
    static engine::Scene* scene = [] {
        keepTheLogShort();
        engine::Director* director = engine::Director::getInstance();
        engine::GLView* view = engine::GLView::create("fuzz");
        view->setFrameSize(VIEW_WIDTH, VIEW_HEIGHT);
        view->setDesignResolutionSize(VIEW_WIDTH, VIEW_HEIGHT, engine::ResolutionPolicy::FIXED_HEIGHT);
        director->setOpenGLView(view);
        // Simulated time and a fixed seed keep the wall clock and chance from making the same
        // input behave differently between runs.
        engine::Clock::useSimulatedTime(1767225600);
        engine::Random::seed(1);
        engine::Scene* created = engine::Scene::create();
        director->runWithScene(created);
        director->tick();
        return created;
    }();
    return scene;
}

const std::string& scratchFolder()
{
    static const std::string folder = [] {
        keepTheLogShort();
        std::string pattern = std::string(::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp") + "/zarbo-fuzz-XXXXXX";
        // mkdtemp() writes the name it chose over the six X's, so it needs a writable buffer, and
        // `pattern` holds the real folder afterwards.
        if (::mkdtemp(pattern.data()) == nullptr)
            std::abort();
        engine::FileUtils::getInstance()->setWritablePath(pattern);
        return engine::FileUtils::getInstance()->getWritablePath();
    }();
    return folder;
}

std::string resourceFolder()
{
    return ZARBO_FUZZ_RESOURCE_DIR;
}

} // namespace fuzz
