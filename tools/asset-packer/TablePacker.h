#pragma once

#include <string>
#include <vector>

// Turns the authored sources of one table into its runtime text.
class TablePacker {
public:
    struct Source {
        std::string path;        // to read
        std::string displayName; // in messages
    };

    // The runtime text (CR LF line ends) of table `tableName` from its
    // sources. Without `fragments` the one source is the table itself; with
    // it the sources are fragments, in the order given, that must share the
    // header and are merged, refusing an id (first column) that appears twice. Checks that the game's reader gives
    // back exactly the authored records. Returns false and adds to `errors`
    // when refused.
    static bool buildText(const std::string& tableName, const std::vector<Source>& sources, bool fragments,
                          std::string& text, std::vector<std::string>& errors);
};
