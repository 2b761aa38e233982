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
