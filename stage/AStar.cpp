/*
 * Starts a cell at its grid place, closed to entry until setMoveEnabled opens it.
 */
#include "stage/AStar.h"

AStar::AStar(int row, int col) : m_row(row), m_col(col) {}
