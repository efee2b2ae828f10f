/// A picture behind a whole screen or table.
#pragma once

#include "GFX/Frame.h"
#include "GFX/TileSet.h"

namespace GFX
{
/// A tiled picture whose frame is its top-left corner. Made by `ResourceFactory::CreateBackground`.
class Background
{
public:
    virtual ~Background() = default;

    virtual void Terminate() { m_frame.DetachAll(); }
    virtual const TileSet& GetTileSet() const = 0;

    Frame& GetFrame() { return m_frame; }
    const Frame& GetFrame() const { return m_frame; }

private:
    Frame m_frame;
};
} // namespace GFX
