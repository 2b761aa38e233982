#pragma once

#include "foundation/BaseDynamic.h"

#include <string>

namespace Json {
class Value;
}

// The player's progress through the stages, in the save document
// "stage.dt": the highest open stage, the stage entered last, per stage
// whether it was entered and finished (under "stage" / id), and the entry
// and failure counts over all stages. Every setter rewrites the file.
//
// Reading a stage's flag adds its path with a null member, as the JSON
// library's object access does; the next write saves it.
class StageData : public BaseDynamic {
public:
    static StageData* getInstance();
    // Tests: forgets the document and the unlock flag.
    static void reset();

    std::string fileName() const override { return "stage.dt"; }

    int getUnlockedStage() const;
    bool isUnlockedStage(int stageId) const;
    // Raises the highest open stage (and sets the unlock flag) when the id
    // is above it; otherwise nothing.
    void unlockStage(int stageId);

    bool isStageEntered(int stageId);
    void stageEntered(int stageId);
    bool isStageCompleted(int stageId);
    void stageCompleted(int stageId);

    int getLastEnteredStage() const;
    void setLastEnteredStage(int stageId);

    // The id selects nothing: the count covers all stages.
    void addInStageNums(int stageId);
    int getInStageNums(int stageId) const;
    void addAllFailNums();
    int getAllFailNums() const;

    // Set when unlockStage opens a new stage; never saved. The stage map
    // clears it once it has revealed the new stage.
    bool isNewStageUnlocked() const { return m_newStageUnlocked; }
    void setNewStageUnlocked(bool unlocked) { m_newStageUnlocked = unlocked; }

private:
    StageData() = default;

    // The member "stage" / id / flag, added as null when missing.
    Json::Value& stageFlag(int stageId, const char* flag);

    bool m_newStageUnlocked = false;
};
