/*
 * Walks the text line by line, splits each entry at its last blank into a name and a size, and
 * collects the entries in list order. A faulty line adds an error and is passed over, so parsing
 * runs on to the end of the text.
 */
#include "tools/atlas-maker/FrameList.h"

#include <set>
#include <sstream>

namespace {

std::string trimmed(const std::string& text) {
    const char* space = " \t\r";
    size_t first = text.find_first_not_of(space);
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

// "64x32" -> 64, 32. Sizes above 4096 are refused: no picture needs them and
// they would make an atlas no device loads.
bool parseSize(const std::string& text, int& width, int& height) {
    size_t x = text.find('x');
    if (x == std::string::npos || x == 0 || x + 1 == text.size()) return false;
    if (text.find_first_not_of("0123456789x") != std::string::npos || text.find('x', x + 1) != std::string::npos)
        return false;
    // At most four digits a side, so std::stoi cannot overflow and throw; "9999x10" gets this far
    // and is refused by the range check below.
    if (x > 4 || text.size() - x - 1 > 4) return false;
    width = std::stoi(text.substr(0, x));
    height = std::stoi(text.substr(x + 1));
    return width > 0 && height > 0 && width <= 4096 && height <= 4096;
}

} // namespace

std::vector<FrameRequest> parseFrameList(const std::string& text, int defaultWidth, int defaultHeight,
                                         std::vector<std::string>& errors) {
    std::vector<FrameRequest> frames;
    std::set<std::string> seen;
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        line = trimmed(line);
        if (line.empty() || line[0] == '#') continue;
        FrameRequest frame{line, defaultWidth, defaultHeight};
        // Cutting at the last blank lets a name contain spaces: "big door 64x32" gives "big door"
        // and 64 x 32. Such a name needs its size written out, since "big door" alone is reported
        // with "door" as a bad size.
        size_t lastSpace = line.find_last_of(" \t");
        if (lastSpace != std::string::npos) {
            int width = 0, height = 0;
            std::string size = line.substr(lastSpace + 1);
            if (!parseSize(size, width, height)) {
                errors.push_back("line " + std::to_string(number) + ": '" + size + "' is not a size like 64x32");
                continue;
            }
            frame = FrameRequest{trimmed(line.substr(0, lastSpace)), width, height};
        }
        // A name is recorded only once its size has parsed, so a bad line does not block a later
        // good one.
        if (!seen.insert(frame.name).second) {
            errors.push_back("line " + std::to_string(number) + ": '" + frame.name + "' is listed already");
            continue;
        }
        frames.push_back(frame);
    }
    return frames;
}
