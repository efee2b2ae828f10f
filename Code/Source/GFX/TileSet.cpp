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
    m_textures.assign(rows * columns, nullptr);
}

void TileSet::Terminate()
{
    m_rows = 0;
    m_columns = 0;
    m_textures = TextureList();
}

int TileSet::GetSlot(int column, int row) const
{
    assert(column >= 0 && column < m_columns && row >= 0 && row < m_rows);
    return column + row * m_columns;
}
} // namespace GFX
