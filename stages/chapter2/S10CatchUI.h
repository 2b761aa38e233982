#pragma once

#include "stage/PuzzleDialog.h"

#include <list>
#include <vector>

class AStar;

class Stage10;

// Stage 10's chase of the sun and the moon, on a board of 3 rows by 7
// columns with holes in it. The player steps the moon to a next cell;
// after every step the sun takes one step along the route an A* search
// finds to the moon. One cell is a bridge, which a button swaps with the
// hole beside it, carrying the sun or the moon on it. The moon wins on the
// sun's start cell (row 2, column 6) once the sun, with a route to it, has
// not caught it; the sun catches the moon by stepping onto it, and the two
// start again.
class S10CatchUI : public PuzzleDialog {
public:
    static constexpr int ROWS = 3;
    static constexpr int COLUMNS = 7;
    // The sun starts here, and here the moon wins.
    static constexpr int GOAL_ROW = 2;
    static constexpr int GOAL_COLUMN = 6;
    static constexpr int BRIDGE_ROW = 1;
    static constexpr int BRIDGE_COLUMN = 2;
    static constexpr int STEP_COST = 10;
    static constexpr float MOVE_SECONDS = 0.25f;
    static constexpr float RESULT_DELAY = 1;

    S10CatchUI() = default;
    ~S10CatchUI() override;

    virtual bool init(Stage10* stage);

    // The cell now at that place; null off the board.
    AStar* getAStar(int row, int column) const;
    // The sun's cell and the moon's.
    AStar* getFrom() const { return m_fromCell; }
    AStar* getEnd() const { return m_endCell; }

protected:
    // A touch on "MoveBT" moves the bridge; one on a cell of open ground
    // next to the moon steps it there.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

private:
    void initSunMoon();
    void setFrom(AStar* cell);
    void setEnd(AStar* cell);
    // The sprite sent to the cell's place; touches wait for it.
    void moveSprite(const char* name, AStar* cell);
    static bool isPathEqual(const AStar* a, const AStar* b);
    static bool isOpen(const AStar* cell);
    bool isMove(AStar* cell);
    // The bridge swaps with the first hole beside it.
    void move(AStar* bridge);
    // Two cells change places on the board.
    void exchanged(AStar* a, AStar* b);

    // The sun's search for the moon, and its step.
    void resetMap();
    void doAI();
    // The neighbours to the right, left, below and above, in that order;
    // with `openOnly` only open ground.
    std::vector<AStar*> getADJ(const AStar* cell, bool openOnly) const;
    void insertToOpenList(AStar* cell);
    void eraseFromOpen(AStar* cell);
    template <class List>
    static bool isPathInList(const List& list, const AStar* cell);
    // The cost of a step between two neighbours, the same for every step.
    static int computeG(const AStar* from, const AStar* to);
    static int computeF(const AStar* cell);
    void computePath(AStar* moonCell);
    // A catch sends both back; the moon on the goal wins.
    void checkResult();

    Stage10* m_stage = nullptr;
    // Every cell, in row-major order as made; owned.
    std::vector<AStar*> m_cells;
    AStar* m_fromCell = nullptr;
    AStar* m_endCell = nullptr;
    std::list<AStar*> m_openList;
    std::vector<AStar*> m_closeList;
    std::vector<AStar*> m_pathCells;
    bool m_touchEnabled = true;
    bool m_isFinished = false;
};
