/*
 * Holds the leaderboard table in memory and, when a score is reported, searches it for the game's
 * board id to pass on the matching platform id.
 */
#include "services/LBMgr.h"

#include "foundation/TableReader.h"
#include "services/KTPlayMgr.h"

namespace {
LBMgr* s_instance = nullptr;
}

LBMgr* LBMgr::getInstance() {
    if (!s_instance) s_instance = new LBMgr();
    return s_instance;
}

void LBMgr::destroyInstance() {
    delete s_instance;
    s_instance = nullptr;
}

LBMgr::LBMgr() {
    TableReader::readRows("leaderboard.csv", [this](const Row& row) {
        Leaderboard board;
        board.ID = row["ID"];
        board.PlatformID = row["PlatformID"];
        board.NameTID = row["NameTID"];
        m_leaderboards.push_back(board);
    });
}

void LBMgr::reportScore(long long score, const std::string& id) {
    for (const Leaderboard& board : m_leaderboards) {
        if (board.ID == id) {
            KTPlayMgr::getInstance()->reportScore(score, board.PlatformID);
            // The first match wins; a later row with the same ID does not report the score again.
            return;
        }
    }
}
