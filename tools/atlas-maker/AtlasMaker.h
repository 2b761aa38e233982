#pragma once

#include "tools/atlas-maker/FrameList.h"

#include <string>
#include <vector>

// Packs placeholder pictures into one atlas: each frame is a box of its own
// colour (the colours of neighbouring list entries lie far apart on the
// colour wheel) with its name written on it. Frames are packed in rows, 2
// pixels apart: each row starts with the tallest frame left and is filled
// across with the frames that still fit, tallest first. Rows are at most
// `maxWidth` wide (or as wide as the widest frame), unless the page would
// then be taller than MAX_PAGE_SIDE:
// the rows then get twice as wide, up to MAX_PAGE_SIDE. The page is as wide
// as its widest row; frames that do not fit in MAX_PAGE_SIDE on both sides
// fail the atlas. The .plist lists the frames in the order given.
class AtlasMaker {
public:
    // The largest texture a device is sure to take, on each side.
    static constexpr int MAX_PAGE_SIDE = 4096;

    explicit AtlasMaker(int maxWidth = 1024) : m_maxWidth(maxWidth) {}

    // Writes `<folder>/<atlasName>.png` and `<folder>/<atlasName>.plist`.
    bool write(const std::vector<FrameRequest>& frames, const std::string& folder, const std::string& atlasName);
    const std::vector<std::string>& errors() const { return m_errors; }

private:
    struct Placed {
        int x = 0;
        int y = 0;
    };

    // The page for rows at most `rowWidth` wide.
    static std::vector<Placed> packRows(const std::vector<FrameRequest>& frames, int rowWidth, int& width,
                                        int& height);
    std::vector<Placed> pack(const std::vector<FrameRequest>& frames, int& width, int& height) const;

    int m_maxWidth;
    std::vector<std::string> m_errors;
};
