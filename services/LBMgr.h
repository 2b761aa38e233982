#pragma once

#include <string>
#include <vector>

// The leaderboards of the plain table "leaderboard.csv". Nothing in this game
// shows them; a reported score goes to the social service, which does nothing.
class LBMgr {
public:
    struct Leaderboard {
        std::string ID;         // the game's name of the board
        std::string PlatformID; // the board's id at the social service
        std::string NameTID;    // text id of the board's display name
    };

    // Made on first use, which reads the table.
    static LBMgr* getInstance();
    // Tests: the next getInstance reads the table again.
    static void destroyInstance();

    // Passes the score with the board's PlatformID to the social service;
    // an unknown id passes nothing.
    void reportScore(long long score, const std::string& id);

    const std::vector<Leaderboard>& getLeaderboards() const { return m_leaderboards; }

private:
    LBMgr();

    std::vector<Leaderboard> m_leaderboards;
};
