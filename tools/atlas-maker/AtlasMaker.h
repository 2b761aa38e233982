#pragma once

#include "tools/atlas-maker/FrameList.h"

#include <string>
#include <vector>

// Packs placeholder pictures into one atlas: each frame is a box of its own
// colour (the colours of neighbouring list entries lie far apart on the
// colour wheel) with its name written on it. Frames are packed in rows,
// tallest first, 2 pixels apart, in a texture at most `maxWidth` wide and as
// tall as needed; the .plist lists them in the order given.
class AtlasMaker {
public:
    explicit AtlasMaker(int maxWidth = 1024) : m_maxWidth(maxWidth) {}

    // Writes `<folder>/<atlasName>.png` and `<folder>/<atlasName>.plist`.
    bool write(const std::vector<FrameRequest>& frames, const std::string& folder, const std::string& atlasName);
    const std::vector<std::string>& errors() const { return m_errors; }

private:
    struct Placed {
        int x = 0;
        int y = 0;
    };

    std::vector<Placed> pack(const std::vector<FrameRequest>& frames, int& width, int& height) const;

    int m_maxWidth;
    std::vector<std::string> m_errors;
};
