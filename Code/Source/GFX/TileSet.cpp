/*
 * Keeps the grid's textures in one array, row after row, sized by Initialise and emptied by
 * Terminate.
 */
#include "GFX/TileSet.h"

#include <cassert>

namespace GFX
{
void TileSet::Initialise(int rows, int columns, float xStep, float yStep)
{
    assert(rows >= 0 && columns >= 0);
    m_rows = rows;
    m_columns = columns;
    m_xStep = xStep;
    m_yStep = yStep;
    m_textures.Clear();
    m_textures.SetSize(rows * columns);
}

void TileSet::Terminate()
{
    m_rows = 0;
    m_columns = 0;
    m_textures.Delete();
}

int TileSet::GetSlot(int column, int row) const
{
    assert(column >= 0 && column < m_columns && row >= 0 && row < m_rows);
    // With 4 columns, column 1 of row 2 is slot 1 + 2 * 4 = 9.
    return column + row * m_columns;
}
} // namespace GFX
