#pragma once

#include <string>

namespace engine {

class Sprite;

// Where a picture named in a scene file comes from: a sprite frame of that
// name when the sprite-frame cache has one, else an image file on the search
// paths.
enum class SceneImageSource { Frame, File, Missing };

class SceneImage {
public:
    static SceneImageSource find(const std::string& name);
    // Shows the picture on the sprite; a missing one gives the sprite's
    // labelled placeholder. Returns where it came from.
    static SceneImageSource show(Sprite* sprite, const std::string& name);
};

} // namespace engine
