/// A grid of textures that covers a large area: a background, a panel or a banner.
#pragma once

#include "Engine/Core/Array.h"
#include "GFX/Frame.h"
#include "GFX/Texture.h"

namespace GFX
{
/// Columns run right and rows run down from the frame, which is the top-left corner of tile (0, 0). Each tile is drawn
/// at its texture's own size, whatever the steps are; a slot without a texture is left out.
class TileSet
{
public:
    /// The side of the tiles that large pictures are cut into.
    static constexpr int kTileSize = 256;

    /// Makes every slot empty.
    void Initialise(int rows, int columns, float xStep = kTileSize, float yStep = kTileSize);
    void Terminate();

    void SetTexture(int column, int row, const Texture* texture) { m_textures[GetSlot(column, row)] = texture; }
    const Texture* GetTexture(int column, int row) const { return m_textures[GetSlot(column, row)]; }

    void SetLocalPosition(const Vec3& position) { m_frame.SetLocalPosition(position); }
    Frame& GetFrame() { return m_frame; }
    const Frame& GetFrame() const { return m_frame; }

    int GetNumRows() const { return m_rows; }
    int GetNumColumns() const { return m_columns; }
    float GetXStep() const { return m_xStep; }
    float GetYStep() const { return m_yStep; }

private:
    int GetSlot(int column, int row) const;

    int m_rows = 0;
    int m_columns = 0;
    float m_xStep = 0.0f;
    float m_yStep = 0.0f;
    Frame m_frame;
    Array<const Texture*> m_textures;
};
} // namespace GFX
