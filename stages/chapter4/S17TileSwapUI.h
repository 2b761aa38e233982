#pragma once

#include "foundation/BaseLayer.h"

#include <string>
#include <vector>

namespace engine {
class Event;
class Node;
class Touch;
} // namespace engine

class Stage17;
struct Grid;

// What stage 17's two tile boards share: the door lock's picture
// (S17OpenDoorUI) and the left lift's circuit (S17Scene2LiftUI). The board
// comes shuffled; a tapped tile bobs, and the next tapped tile swaps places
// with it (the bobbing one tapped again only drops back). Each board says
// when it is solved and what its solving does. Its close button leaves
// without a result and gives the stage its touch back; every opening
// shuffles anew.
//
// It takes every touch while it is open and leaves the stage running.
class S17TileSwapUI : public BaseLayer {
public:
    ~S17TileSwapUI() override;

    // Whether the board counts as solved.
    virtual bool isRight() = 0;

protected:
    // Where a board lies in its scene file.
    struct BoardFile {
        const char* file;
        const char* tilesParent;
        const char* closeButton;
        int rows;
        int cols;
        // The name of the tile of row r, column c is `tileName` formatted
        // with cols * r + c + firstTile.
        const char* tileName;
        int firstTile;
    };

    S17TileSwapUI() = default;

    // Loads the board's file, wires its close button and its touch, makes
    // its tiles home and shuffles them. False when the file cannot be had.
    bool initBoard(Stage17* stage, const BoardFile& board);
    // 50 swaps of two tiles drawn from the engine's random source (the same
    // tile may be drawn twice).
    virtual void randGrid();
    // `a` takes `b`'s cell and node position and `b` takes `a`'s old ones;
    // `a`'s saved position becomes `b`'s old one.
    static void swapTiles(Grid* a, Grid* b);
    // After every swap the player makes.
    virtual void onSwapped() = 0;
    // The lifted tile bobs up and down until its actions stop.
    static void doFloatAction(engine::Node* node);

    const std::vector<Grid*>& tiles() const { return m_tiles; }
    bool allHome() const;

    engine::Node* m_rootNode = nullptr;
    Stage17* m_stage = nullptr;
    Grid* m_selectedTile = nullptr;
    bool m_isTouchEnabled = true;

private:
    void setCloseBTEvent(const std::string& name);
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);

    std::vector<Grid*> m_tiles;
    std::string m_file;
    std::string m_tilesParent;
};
