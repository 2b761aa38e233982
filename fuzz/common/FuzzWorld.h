#pragma once

#include <string>

namespace engine {
class Scene;
}

// What the fuzz targets share, made once per process.
namespace fuzz {

// Drawing size of the view and of the pictures the targets render.
constexpr int VIEW_WIDTH = 160;
constexpr int VIEW_HEIGHT = 90;

// A director with a VIEW_WIDTH x VIEW_HEIGHT view, simulated time, a fixed
// seed and this scene running.
engine::Scene* runningScene();

// A fresh folder of the process (on a RAM disk when there is one, as some
// targets write files on every input), ending in '/', which is also the
// engine's writable path.
const std::string& scratchFolder();

// The packed resource folder of the fuzz build.
std::string resourceFolder();

} // namespace fuzz
