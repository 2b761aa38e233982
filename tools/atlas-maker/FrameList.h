#pragma once

#include <string>
#include <vector>

// A frame the atlas must hold: its name and picture size in pixels.
struct FrameRequest {
    std::string name;
    int width = 0;
    int height = 0;
};

// Reads a frame list: one frame per line, either "name" (the default size) or
// "name WIDTHxHEIGHT". Blank lines and lines starting with '#' are skipped;
// surrounding spaces and a CR before the line end are ignored. A name listed
// twice is kept once. Problems go to `errors` as "line N: reason"; the good
// lines are still returned.
std::vector<FrameRequest> parseFrameList(const std::string& text, int defaultWidth, int defaultHeight,
                                         std::vector<std::string>& errors);
