#pragma once

#include "foundation/BaseLayer.h"
#include "menus/RaffleObj.h"

#include "engine/events/EventKeyboard.h"

class RaffleUI;

// The raffle's prize dialog ("layer_for_raffle.csb"): the won row's title,
// message and picture. Its OK button re-arms the raffle, grants the prize
// (which starts the next cool-down) and closes the dialog. The back key is
// kept from everything beneath and does nothing: the prize dialog can only
// be left through its button.
class RaffleGetUI : public BaseLayer {
public:
    static constexpr const char* SCENE_FILE = "layer_for_raffle.csb";

    // Null when the dialog cannot be built. The raffle is held until the
    // dialog goes; the row belongs to the raffle manager.
    static RaffleGetUI* create(RaffleUI* raffle, const RaffleObj* row);
    bool initWithPrize(RaffleUI* raffle, const RaffleObj* row);

    // Starts the raffle's cool-down, then gives what the row's id stands for.
    static void doReward(const RaffleObj& row);

protected:
    RaffleGetUI() = default;
    ~RaffleGetUI() override;

private:
    bool initCsbNode(const RaffleObj& row);
    void takePrize();

    RaffleUI* m_raffle = nullptr; // retained
    const RaffleObj* m_row = nullptr;
};
