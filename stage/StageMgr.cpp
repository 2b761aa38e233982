/*
 * Loads the stage table into memory in row order and builds a scene from a row by looking up its
 * SID in a map of creator functions. Rows are fetched by position, creators by id, so the two
 * lookups use different keys. Creators must be registered before a scene is requested, and again
 * after a reset, which empties the map. The resource lists are worked out from a row alone and
 * passed on to the texture and sound managers.
 */
#include "stage/StageMgr.h"

#include "foundation/Format.h"
#include "foundation/SoundMgr.h"
#include "foundation/TableReader.h"
#include "foundation/TexturesMgr.h"

#include "engine/base/Log.h"
#include "engine/nodes/Scene.h"

#include <cstdlib>

namespace {

constexpr const char* kStageTable = "Stage.csv";
constexpr const char* kCommonSoundTable = "SoundCommon.csv";
constexpr int kTextureColumns = 9;

// An empty or non-numeric cell reads as 0, because that is what atoi returns for it.
int readInt(const Row& row, const char* column)
{
    return std::atoi(row[column].c_str());
}

void appendSoundIds(const std::string& table, std::vector<std::string>& ids)
{
    TableReader::readRows(table, [&ids](const Row& row) { ids.push_back(row["ID"]); });
}

} // namespace

StageMgr* StageMgr::getInstance()
{
    static StageMgr instance;
    return &instance;
}

StageMgr::StageMgr()
{
    readTable();
}

void StageMgr::reset()
{
    m_creators.clear();
    readTable();
}

void StageMgr::readTable()
{
    // Cleared first, so that reading again after a reset does not append a second set of rows.
    m_cfgs.clear();
    TableReader::readRows(kStageTable, [this](const Row& row) {
        StageCfg cfg;
        cfg.Chapter = readInt(row, "Chapter");
        cfg.Stage = readInt(row, "Stage");
        cfg.SID = readInt(row, "SID");
        cfg.SceneNum = readInt(row, "SceneNum");
        cfg.NeedRate = readInt(row, "NeedRate");
        cfg.NeedPromotion = readInt(row, "NeedPromotion");
        cfg.comicSound = row["comicSound"];
        for (int column = 1; column <= kTextureColumns; ++column) {
            const std::string& texture = row[format("Res%d", column)];
            if (!texture.empty())
                cfg.Res.push_back(texture);
        }
        m_cfgs.push_back(cfg);
    });
}

// The range is checked before the cast: position 0 would otherwise become a huge unsigned index.
// Position 1 is element 0.
StageCfg StageMgr::getCFG(int position) const
{
    if (position < 1 || position > getRowCount())
        return StageCfg();
    return m_cfgs[static_cast<size_t>(position - 1)];
}

void StageMgr::registerStageClass(int stageId, StageCreator create)
{
    // An empty function is refused here as well, so createScene can call whatever it finds without
    // testing it.
    if (stageId < FIRST_STAGE_ID || stageId > LAST_STAGE_ID || !create) {
        engine::log("stage factory: no class can be registered for stage id %d", stageId);
        return;
    }
    m_creators[stageId] = std::move(create);
}

bool StageMgr::hasStageClass(int stageId) const
{
    return m_creators.count(stageId) != 0;
}

engine::Scene* StageMgr::createScene(const StageCfg& cfg) const
{
    engine::Scene* scene = engine::Scene::create();
    // Looked up with find, since operator[] would insert an empty creator and cannot be used in a
    // const method.
    const auto found = m_creators.find(cfg.SID);
    if (found == m_creators.end()) {
        engine::log("stage factory: no stage class for stage id %d", cfg.SID);
        return scene;
    }
    engine::Node* stage = found->second(cfg);
    if (stage == nullptr) {
        engine::log("stage factory: stage %d could not be set up", cfg.SID);
        return scene;
    }
    scene->addChild(stage);
    return scene;
}

void StageMgr::loadRes(const StageCfg& cfg)
{
    TexturesMgr::getInstance()->load(textureList(cfg));
}

void StageMgr::loadSound(const StageCfg& cfg)
{
    for (const std::string& sound : soundList(cfg))
        SoundMgr::getInstance()->preload(sound);
}

std::vector<std::string> StageMgr::textureList(const StageCfg& cfg)
{
    // Numbers are padded to two digits: chapter 2, stage 3 gives "stage_02_03_tips".
    std::vector<std::string> ids{format("stage_%02d_%02d_tips", cfg.Chapter, cfg.Stage)};
    ids.insert(ids.end(), cfg.Res.begin(), cfg.Res.end());
    return ids;
}

std::vector<std::string> StageMgr::soundList(const StageCfg& cfg)
{
    std::vector<std::string> ids;
    // Common sounds come first. Ids are not compared, so one listed in both tables appears twice
    // and is preloaded twice.
    appendSoundIds(kCommonSoundTable, ids);
    appendSoundIds(format("sound_%02d_%02d.csv", cfg.Chapter, cfg.Stage), ids);
    return ids;
}
