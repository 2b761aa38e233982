#pragma once

#include <string>

// One prize of the card raffle: a row of "Raffle.csv". The fields bear the
// names of the table's columns.
struct RaffleObj {
    // The prize's identity; the deal and the prize dialog act on fixed ids
    // ("interstitial", "video", "oneHp", "twoHp", "infiniteHp", "oneHint" and
    // the three skin ids).
    std::string id;
    // "skin" for a hero-skin prize; any other value for an ordinary prize.
    std::string type;
    // Sprite frame of the prize picture: the table's cell with ".png" added.
    std::string spriteRes;
    // Text ids of the card's upper and lower captions.
    std::string upText;
    std::string downText;
    // Text ids of the prize dialog's title and message.
    std::string getTitle;
    std::string getMsg;
};
