#pragma once

#include "stage/PuzzleDialog.h"

class Stage5;
struct CoinShares;

// Stage 5's coin dialog: the pirates' 30 gold coins shared out between the
// hero, the captain, Cyclopia, Pipe and Scarf. It edits the stage's own
// record of the shares; confirming (only with every coin given out) hands
// the split to the stage, closing drops it.
//
// The ten numbered buttons come in pairs, one a person: the even one of a
// pair gives that person a coin from the pile, the odd one takes one back.
class S5GoldCoinUI : public PuzzleDialog {
public:
    static constexpr int COINS = 30;

    static S5GoldCoinUI* create(Stage5* stage, bool explain);
    // Made in two phases (create).
    S5GoldCoinUI() = default;
    ~S5GoldCoinUI() override;

    // Every frame: the pile and the shares on show, confirm enabled only
    // while the pile is empty.
    void update(float dt) override;
    // The layer with "layer_coin.csb" on it, its explanation page on top
    // when `explain`. The pile holds what the shares leave of the coins.
    virtual bool init(Stage5* stage, bool explain);

    // One coin moved by button `index` (0 to 9); a move the pile or the
    // person's share cannot cover changes nothing.
    void doCoinsChg(int index);
    // The explanation page over the dialog, in the device's language.
    void showExplain();
    void doExplainUILayout();

    int getPile() const { return m_pile; }

private:
    void updateCoinsUI();
    // The share of person 0 (the hero) to 4 (Scarf), null past them.
    int* shareOf(int person) const;
    void wireButtons();

    Stage5* m_stage = nullptr;
    int m_pile = COINS;
    CoinShares* m_coins = nullptr;
};
