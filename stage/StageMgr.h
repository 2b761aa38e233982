#pragma once

#include "stage/StageCfg.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {
class Node;
class Scene;
} // namespace engine

// The stage table and the stage factory.
//
// The table "Stage.csv" holds one row per stage and, last, the row of the
// final comic, so the row at position i (from 1) carries SID i and there is
// one row more than there are stages.
//
// The factory makes a stage's own class by the row's SID. The classes come
// from the chapters: each chapter has one registration function (for
// example registerChapter1Stages()) that start-up and the test programs
// call; nothing registers itself.
class StageMgr {
public:
    static constexpr int FIRST_STAGE_ID = 1;
    static constexpr int LAST_STAGE_ID = 25;

    // Makes the stage of a row, or null when it cannot be set up. A stage
    // class's static create fits: registerStageClass(1, &Stage1::create).
    using StageCreator = std::function<engine::Node*(const StageCfg& cfg)>;

    // The singleton; its first use reads the table from the resource search
    // paths.
    static StageMgr* getInstance();

    // Tests: reads the table again from the current search paths and forgets
    // every registered class.
    void reset();

    // A copy of the row at `position` (1 to getRowCount()); the empty record
    // for any other number.
    StageCfg getCFG(int position) const;
    const std::vector<StageCfg>& getCfgs() const { return m_cfgs; }
    int getRowCount() const { return static_cast<int>(m_cfgs.size()); }

    // Registers the class that plays stage `stageId` (1 to 25; another id is
    // refused with a log line). A second registration of an id replaces the
    // first.
    void registerStageClass(int stageId, StageCreator create);
    bool hasStageClass(int stageId) const;

    // A new scene holding the stage of that row as its only child. Without a
    // registered class for the row's SID, or when the stage cannot be set up,
    // the scene comes back empty and the reason is logged.
    engine::Scene* createScene(const StageCfg& cfg) const;

    // Queues the stage's textures with the texture loader (textureList),
    // which posts NOTIFICATION_RES_ASYNC_OVER when they are in.
    static void loadRes(const StageCfg& cfg);
    // Preloads the stage's sounds (soundList).
    static void loadSound(const StageCfg& cfg);

    // The textures to load before the stage: its tips picture
    // ("stage_CC_SS_tips"), then the row's Res ids in order.
    static std::vector<std::string> textureList(const StageCfg& cfg);
    // The sounds to preload before the stage: the "ID" of every row of
    // "SoundCommon.csv", then of the stage's own "sound_CC_SS.csv".
    static std::vector<std::string> soundList(const StageCfg& cfg);

private:
    StageMgr();
    void readTable();

    std::vector<StageCfg> m_cfgs;
    std::map<int, StageCreator> m_creators;
};
