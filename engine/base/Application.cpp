/*
 * Registers the application object built last as the global instance and runs the launch hooks in
 * order.
 */
#include "engine/base/Application.h"

namespace engine {

namespace {
Application* g_application = nullptr;
}

Application::Application() { g_application = this; }

Application::~Application() {
    // Destroying an older object leaves a newer one registered.
    if (g_application == this) g_application = nullptr;
}

Application* Application::getInstance() { return g_application; }

bool Application::launch() {
    initGLContextAttrs();
    return applicationDidFinishLaunching();
}

} // namespace engine
