/*
 * Keeps the stage progress as members of one JSON document. Plain numbers go through readInt and
 * writeMember, while per-stage flags are reached through stageFlag, which returns a reference into
 * the document; a setter therefore assigns through it and then calls record. The new-stage flag is
 * held outside the document.
 */
#include "foundation/StageData.h"

#include "engine/base/Log.h"

#include <json/value.h>

namespace {

StageData* s_instance = nullptr;

const char* const kUnlockedStage = "unlocked_stage";
const char* const kLastEnteredStage = "last_entered_stage";
const char* const kStages = "stage";
const char* const kFirstEnter = "first_enter";
const char* const kCompleted = "completed";
const char* const kInStageNums = "in_stage_nums";
const char* const kFailNums = "fail_nums";

// A member that must be an object: one of another kind (a damaged but
// well-formed document) is replaced, so the access below cannot fail.
Json::Value& objectMember(Json::Value& parent, const std::string& key)
{
    Json::Value& member = parent[key];
    // Null passes, since the JSON library turns a null value into an object on its first access by
    // key.
    if (!member.isObject() && !member.isNull()) {
        engine::log("save document stage.dt: '%s' is not an object; replaced", key.c_str());
        member = Json::Value(Json::objectValue);
    }
    return member;
}

} // namespace

StageData* StageData::getInstance()
{
    if (s_instance == nullptr) {
        s_instance = new StageData();
        // Runs on the finished object, where a virtual call such as fileName reaches this class.
        s_instance->init();
    }
    return s_instance;
}

void StageData::reset()
{
    delete s_instance;
    s_instance = nullptr;
}

int StageData::getUnlockedStage() const
{
    return readInt(kUnlockedStage, 1);
}

bool StageData::isUnlockedStage(int stageId) const
{
    return getUnlockedStage() >= stageId;
}

void StageData::unlockStage(int stageId)
{
    // Progress is a single number: with stage 4 open, unlocking 3 changes nothing, while unlocking
    // 6 opens 5 as well.
    if (stageId <= getUnlockedStage())
        return;
    m_newStageUnlocked = true;
    writeMember(kUnlockedStage, stageId);
}

Json::Value& StageData::stageFlag(int stageId, const char* flag)
{
    // Both levels are checked, as either may hold the wrong kind. The id becomes a text key, so
    // stage 7 lives under "stage" / "7".
    Json::Value& stage = objectMember(objectMember(m_document, kStages), std::to_string(stageId));
    return stage[flag];
}

bool StageData::isStageEntered(int stageId)
{
    return boolOf(stageFlag(stageId, kFirstEnter), false);
}

void StageData::stageEntered(int stageId)
{
    stageFlag(stageId, kFirstEnter) = true;
    record();
}

bool StageData::isStageCompleted(int stageId)
{
    return boolOf(stageFlag(stageId, kCompleted), false);
}

void StageData::stageCompleted(int stageId)
{
    stageFlag(stageId, kCompleted) = true;
    record();
}

int StageData::getLastEnteredStage() const
{
    return readInt(kLastEnteredStage, 1);
}

void StageData::setLastEnteredStage(int stageId)
{
    writeMember(kLastEnteredStage, stageId);
}

void StageData::addInStageNums(int stageId)
{
    // With no count stored the default 0 is read, so the first entry writes 1.
    writeMember(kInStageNums, saturatedSum(getInStageNums(stageId), 1));
}

int StageData::getInStageNums(int /*stageId*/) const
{
    return readInt(kInStageNums, 0);
}

void StageData::addAllFailNums()
{
    writeMember(kFailNums, saturatedSum(getAllFailNums(), 1));
}

int StageData::getAllFailNums() const
{
    return readInt(kFailNums, 0);
}
