/*
 * Classifies a table by its file name alone, first against two lists of fixed names, then against
 * the per-stage pattern. The comparison is case-sensitive.
 */
#include "foundation/TableCatalog.h"

#include <cctype>

namespace {

const char* const kEncipheredTables[] = {"Texts.csv", "Stage.csv", "CommonTimeline.csv", "Raffle.csv", "channel.csv"};
const char* const kPlainTables[] = {"Sound.csv", "Textures.csv", "SoundCommon.csv", "Achievement.csv",
                                    "leaderboard.csv"};
// Per-stage tables: prefix, two digits of chapter, '_', two digits of stage, ".csv".
const char* const kEncipheredStageTables[] = {"SceneObj_", "Step_", "Timeline_", "Prop_"};
const char* const kPlainStageTables[] = {"sound_"};

bool isStageTable(const std::string& name, const std::string& prefix)
{
    const std::string tail = "NN_NN.csv";
    // Equal length keeps the indexing below inside the name: "Step_01_02.csv" has 5 + 9
    // characters, while "Step_1_2.csv" with 12 is turned away.
    if (name.size() != prefix.size() + tail.size() || name.compare(0, prefix.size(), prefix) != 0)
        return false;
    for (size_t i = 0; i < tail.size(); ++i) {
        const char c = name[prefix.size() + i];
        // An N accepts one digit, and other characters must match themselves. The cast is needed
        // because isdigit is undefined for negative char values.
        if (tail[i] == 'N' ? !std::isdigit(static_cast<unsigned char>(c)) : c != tail[i])
            return false;
    }
    return true;
}

} // namespace

TableStorage TableCatalog::storageOf(const std::string& fileName)
{
    for (const char* name : kEncipheredTables)
        if (fileName == name)
            return TableStorage::Enciphered;
    for (const char* name : kPlainTables)
        if (fileName == name)
            return TableStorage::Plain;
    for (const char* prefix : kEncipheredStageTables)
        if (isStageTable(fileName, prefix))
            return TableStorage::Enciphered;
    // Digits are not checked for range, so "sound_99_99.csv" is Plain too.
    for (const char* prefix : kPlainStageTables)
        if (isStageTable(fileName, prefix))
            return TableStorage::Plain;
    return TableStorage::Unknown;
}
