#pragma once

#include <string>

// Which of the game's tables are stored enciphered and which plain. The asset
// packer writes them this way and the table helper reads them this way, so
// the two never disagree. A name that is neither is not a table of the game.
enum class TableStorage { Enciphered, Plain, Unknown };

class TableCatalog {
public:
    // By file name with ".csv", for example "Stage.csv" or "Step_01_02.csv".
    static TableStorage storageOf(const std::string& fileName);
};
