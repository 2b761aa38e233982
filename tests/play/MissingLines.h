#pragma once

// What the engine and the stage write to the log when the data lacks
// something the code names, for the tests that play a walkthrough.

#include <algorithm>
#include <string>
#include <vector>

namespace test {

// The kind of thing a log line says is missing ("node", "timeline", "row",
// "frame"), or "" for a line that reports nothing missing. A line holding
// every fragment of a row is such a fault.
inline std::string missingKind(const std::string& line)
{
    static const struct {
        const char* what;
        std::vector<const char*> fragments;
    } kMissingLines[] = {
        {"node", {"not found csb node"}},
        {"node", {"Stage: no node to play"}},
        {"node", {"Stage: no parent for the timeline"}},
        {"node", {"scene file '", "not found"}},
        {"timeline", {"timeline not found"}},
        {"timeline", {": no animation '"}},
        {"row", {"table ", "missing or empty"}},
        {"row", {"table ", "records kept"}},
        {"row", {"table ", "keeping the"}},
        {"frame", {"sprite frame '", "not found"}},
        {"frame", {"atlas '", "not found"}},
        {"frame", {"prop ", ": no picture frame"}},
    };
    for (const auto& row : kMissingLines)
        if (std::all_of(row.fragments.begin(), row.fragments.end(),
                        [&](const char* fragment) { return line.find(fragment) != std::string::npos; }))
            return row.what;
    return "";
}

} // namespace test
