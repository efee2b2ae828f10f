/// The console's background: one tile set.
#pragma once

#include "GFX/Background.h"

namespace GFX
{
class Background_WII : public Background
{
public:
    void Initialise(int rows, int columns, float xStep, float yStep)
    {
        m_tileSet.Initialise(rows, columns, xStep, yStep);
        // Ties the tile set's frame to the background's own, so the tiles are placed through the
        // background.
        GetFrame().AttachFrame(m_tileSet.GetFrame());
    }

    void Terminate() override
    {
        m_tileSet.Terminate();
        Background::Terminate();
    }

    // Only the const overload overrides Background's; this one lets callers that know the class
    // change the tiles.
    TileSet& GetTileSet() { return m_tileSet; }
    const TileSet& GetTileSet() const override { return m_tileSet; }

private:
    TileSet m_tileSet;
};
} // namespace GFX
