#pragma once

#include <map>
#include <set>
#include <string>

// What a stage's code names in its data, by kind, read from its source
// text: the literal arguments of the stage base's calls, the ids it compares
// objects, props and frame events with, every text id and every sound file.
// A constant defined in the source (`constexpr const char* NAME = "x"`) counts
// wherever its name is used, so named constants are followed too.
enum class NameKind { SCENE_OBJECT, NODE, TIMELINE, STEP, PROP, TEXT, SOUND, FRAME_EVENT, SCENE_FILE };

using StageNames = std::map<NameKind, std::set<std::string>>;

const char* nameKindLabel(NameKind kind);
StageNames scanStageSource(const std::string& source);

// Whether a file of stages/ holds code of that stage: the stage class's own
// files, "Stage<id>" then nothing or a capital or '_' ("Stage5Camp.cpp"), and
// its dialogs' files, "S<id>" then a capital ("S5GoldCoinUI.h"), or a
// dialog named otherwise ("S92048UI.cpp" for stage 9). Stage 10's files are
// never stage 1's.
bool isStageSourceFile(const std::string& fileName, int stageId);
// The text of every .h / .cpp file below `root` that holds code of that
// stage, one after the other; "" when none does.
std::string readStageSources(const std::string& root, int stageId);
