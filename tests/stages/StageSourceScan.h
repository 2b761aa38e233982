#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

// What a stage's code names in its data, by kind, read from its source
// text: the names the calls of the stage base and of the dialog toolkit
// take, at each call's own places (tests/stages/NamedArguments.cpp), the
// ids it compares objects, props and frame events with, every text id and
// every sound and scene file. A constant defined in a file
// (`constexpr const char* NAME = "x"`) counts wherever the file or a file
// including it uses its name, so named constants are followed too.
enum class NameKind { SCENE_OBJECT, NODE, TIMELINE, STEP, PROP, TEXT, SOUND, FRAME_EVENT, SCENE_FILE };

// A name with a printf conversion in it ("Slot%d") is a name format whose
// numbers are only known at run time: it stands for the names it can make.
using StageNames = std::map<NameKind, std::set<std::string>>;

const char* nameKindLabel(NameKind kind);
bool isNameFormat(const std::string& name);
// Whether `format` can make `name`, a number at each conversion.
bool formatMakes(const std::string& format, const std::string& name);

// A source file: its path below the folder it was read from, its text.
struct SourceFile {
    std::string path;
    std::string text;
};

// What the files name. Each file is read with its own constants, those of
// the files of `files` it includes, and the toolkit's (from
// `toolkitHeaders`, the text of the toolkit's headers: readToolkitHeaders).
StageNames scanStageSources(const std::vector<SourceFile>& files, const std::string& toolkitHeaders);
// One text read as one file.
StageNames scanStageSource(const std::string& source, const std::string& toolkitHeaders = "");

// Whether a file of stages/ is a file of that stage by its name: the stage
// class's own files, "Stage<id>" then nothing or a capital or '_'
// ("Stage5Camp.cpp"), and its dialogs' files, "S<id>" then a capital
// ("S5GoldCoinUI.h"), or a dialog named otherwise ("S92048UI.cpp" for
// stage 9). Stage 10's files are never stage 1's.
bool isStageSourceFile(const std::string& fileName, int stageId);
// Every .h / .cpp file below `root` that holds code of that stage, in path
// order: its files by name, and the files of `root` they include, each
// header with its source beside it (a chapter's shared dialog files belong
// to every stage whose files include them), but never another stage's
// files by name. None when the stage has no file.
std::vector<SourceFile> readStageSources(const std::string& root, int stageId);
// The text of the dialog toolkit's headers in `stageDir` (stage/): the
// values of its constants and its defaults.
std::string readToolkitHeaders(const std::string& stageDir);
