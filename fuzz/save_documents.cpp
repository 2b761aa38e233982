// Fuzzes the player's saved state as a launch finds it: the input holds the
// player data, the stage progress and the key-value store's file, apart by
// zero bytes (which none of them may hold). The documents are enciphered
// into the writable folder, loaded, read through every getter and changed
// as start-up and a stage do. The values must stay within what the game can
// show (hearts 0 to 5, a heart countdown an int can hold, a raffle wait of 0
// s or more), and what was saved must load back unchanged.
#include "fuzz/common/FuzzWorld.h"

#include "foundation/DataMgr.h"
#include "foundation/EncryptUtil.h"
#include "foundation/StageData.h"
#include "menus/RaffleUIMgr.h"
#include "services/OfferSchedule.h"
#include "services/RateUI.h"

#include "engine/base/Clock.h"
#include "engine/platform/UserDefault.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

namespace {

constexpr int kStagesRead = 26;

// The input cut at its first two zero bytes; missing parts are empty.
std::vector<std::string> partsOf(const std::string& text)
{
    std::vector<std::string> parts;
    size_t start = 0;
    for (int i = 0; i < 2; ++i) {
        const size_t zero = text.find('\0', start);
        parts.push_back(text.substr(start, zero == std::string::npos ? std::string::npos : zero - start));
        start = zero == std::string::npos ? text.size() : zero + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

// An empty part is a file that is not there, as on a first launch.
void putFile(const std::string& name, const std::string& contents, bool enciphered)
{
    const std::string path = fuzz::scratchFolder() + name;
    std::remove(path.c_str());
    if (!contents.empty() && !EncryptUtil::writeToFile(Bytes(contents.begin(), contents.end()), path, enciphered))
        __builtin_trap();
}

void reload()
{
    DataMgr::reset();
    StageData::reset();
    engine::UserDefault::getInstance()->reset();
}

bool fitsAnInt(double value)
{
    return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
}

void readPlayerData(DataMgr* data)
{
    const double now = static_cast<double>(engine::Clock::nowSeconds());
    if (data->getHeart() < 0 || data->getHeart() > data->getMaxHeart())
        __builtin_trap();
    if (!(data->lastHeartLostTime() >= 0 && data->lastHeartLostTime() <= now) ||
        !fitsAnInt(data->heartRestoredLeftTime()) || std::isnan(data->heartRestoredPercent()))
        __builtin_trap();
    (void)data->getHint();
    (void)data->isFullHeart();
    (void)data->isInfiniteHp();
    (void)data->getGameTimes();
    (void)data->curHSLSkin();
    (void)data->isGetHSLSkin(data->curHSLSkin());
    (void)data->isGetAchievement("cj_01");
    (void)data->isGetHolidayGift("KEY_CHRISTMAS_GIFT");
}

void readProgress(StageData* progress)
{
    (void)progress->getUnlockedStage();
    (void)progress->isUnlockedStage(progress->getLastEnteredStage());
    (void)progress->getInStageNums(1);
    (void)progress->getAllFailNums();
    for (int id = 1; id <= kStagesRead; ++id) {
        (void)progress->isStageEntered(id);
        (void)progress->isStageCompleted(id);
    }
}

void readStore()
{
    RaffleUIMgr* raffle = RaffleUIMgr::getInstance();
    (void)raffle->isCanRaffle();
    if (raffle->getLeftTime() < 0)
        __builtin_trap();
    const OfferSchedule rate(RateUI::KEY_VERSION, RateUI::KEY_ENABLE, RateUI::KEY_LAST_TIME);
    (void)rate.isArmed();
    (void)rate.isIntervalOver();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // No scene runs: the changes of hints and hearts are saved, not announced.
    const std::vector<std::string> parts = partsOf(std::string(reinterpret_cast<const char*>(data), size));
    putFile("user_data.dt", parts[0], true);
    putFile("stage.dt", parts[1], true);
    putFile("UserDefault.kv", parts[2], false);
    reload();

    DataMgr* player = DataMgr::getInstance();
    readPlayerData(player);
    StageData* progress = StageData::getInstance();
    readProgress(progress);
    readStore();

    // What a launch and a played stage change.
    player->gameTimesRaiseOne();
    player->addHint(1);
    player->useHint();
    player->lostHeart();
    progress->addInStageNums(1);
    progress->addAllFailNums();
    progress->stageEntered(progress->getLastEnteredStage());
    progress->stageCompleted(1);
    RaffleUIMgr::getInstance()->getRaffleReward(false);

    const Json::Value playerSaved = player->getDocument();
    const Json::Value progressSaved = progress->getDocument();
    reload();
    if (DataMgr::getInstance()->getDocument() != playerSaved ||
        StageData::getInstance()->getDocument() != progressSaved)
        __builtin_trap();
    readPlayerData(DataMgr::getInstance());
    return 0;
}
