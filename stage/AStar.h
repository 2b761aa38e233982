#pragma once

#include "engine/base/Geometry.h"

namespace engine {
class Node;
}

// One cell of a grid path search: the cell it was reached from, its costs
// and whether it can be entered, with the widget that shows it.
class AStar {
public:
    AStar(int row, int col);

    AStar* getParent() const { return m_parent; }
    void setParent(AStar* parent) { m_parent = parent; }
    int getRow() const { return m_row; }
    void setRow(int row) { m_row = row; }
    int getCol() const { return m_col; }
    void setCol(int col) { m_col = col; }
    // Cost from the start cell.
    int getG() const { return m_g; }
    void setG(int g) { m_g = g; }
    // Estimated cost to the goal.
    int getH() const { return m_h; }
    void setH(int h) { m_h = h; }
    bool getMoveEnabled() const { return m_moveEnabled; }
    void setMoveEnabled(bool enabled) { m_moveEnabled = enabled; }
    engine::Node* getNode() const { return m_node; }
    void setNode(engine::Node* node) { m_node = node; }
    const engine::Vec2& getPosition() const { return m_position; }
    void setPosition(engine::Vec2 position) { m_position = position; }

private:
    AStar* m_parent = nullptr;
    int m_row;
    int m_col;
    int m_g = 0;
    int m_h = 0;
    bool m_moveEnabled = false;
    engine::Node* m_node = nullptr;
    engine::Vec2 m_position;
};
