/// A picture too large for one texture, put together from tiles: a pop-up's panel, a banner, an overlay.
#pragma once

#include "Engine/Gui/GuiComponent.h"
#include "GFX/TileSet.h"

#include <span>
#include <string_view>

/// A panel whose tiles are named NAME_column_row, and the place of its top left corner.
struct PanelLayout
{
    std::string_view name;
    int columns;
    int rows;
    Vec3 topLeft;
};

class FrontEndPanel : public GuiComponent
{
public:
    void Setup(const PanelLayout& layout);
    /// A single row of tiles that are named in some other way.
    void Setup(std::span<const std::string_view> tileIds, const Vec3& topLeft);
    void Terminate() override;
    void Render(GFX::Renderer& renderer) override;

private:
    void InitialiseTiles(int columns, int rows, const Vec3& topLeft);

    GFX::TileSet m_tiles;
};
