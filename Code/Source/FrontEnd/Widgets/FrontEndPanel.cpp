/*
 * Builds one large picture from a grid of textures. Both Setup overloads go through
 * InitialiseTiles, which sizes the tile set before textures are put in it and attaches its frame
 * to the panel's. Terminate undoes this, and Render draws only while the panel is active.
 */
#include "FrontEnd/Widgets/FrontEndPanel.h"

#include "Engine/Resources/ResourceManager.h"
#include "GFX/Renderer.h"

void FrontEndPanel::Setup(const PanelLayout& layout)
{
    InitialiseTiles(layout.columns, layout.rows, layout.topLeft);
    FindTiles(m_tiles, layout.name);
}

void FrontEndPanel::Setup(std::span<const std::string_view> tileIds, const Vec3& topLeft)
{
    const int columns = static_cast<int>(tileIds.size());
    InitialiseTiles(columns, 1, topLeft);
    for (int column = 0; column < columns; ++column)
        m_tiles.SetTexture(column, 0, FindTexture(tileIds[column]));
}

void FrontEndPanel::Terminate()
{
    m_tiles.Terminate();
    GetFrame().DetachFrame(m_tiles.GetFrame());
    GuiComponent::Terminate();
}

void FrontEndPanel::Render(GFX::Renderer& renderer)
{
    if (IsActive())
        renderer.RenderTileSet(m_tiles);
}

void FrontEndPanel::InitialiseTiles(int columns, int rows, const Vec3& topLeft)
{
    Initialise();
    SetActive(true);
    SetLocalPosition(topLeft);
    // The tile set is given rows first, although this method and SetTexture take the column first.
    m_tiles.Initialise(rows, columns);
    GetFrame().AttachFrame(m_tiles.GetFrame());
}
