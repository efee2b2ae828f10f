/// Shows a system message, such as a disc error, in the console's built-in font.
#pragma once

#include <limits>
#include <string>
#include <string_view>

struct OSFont;

namespace GFX
{

class GraphicsDevice;

/// Messages are Latin-1.
class ROMFont_WII
{
public:
    static void Initialise(GraphicsDevice& device, int maxLineWidth);

    /// Breaks each line at the first space after it has reached the greatest width.
    static std::string Format(std::string_view message);
    /// Draws and shows one whole frame with nothing but the message. Before Initialise it only waits for a retrace.
    static void RenderString(std::string_view message);

private:
    static void LoadSheet();
    static void DrawCell(int x, int y, int s, int t);

    static inline const OSFont* m_pFontBuffer = nullptr;
    static inline GraphicsDevice* m_pGraphicsDevice = nullptr;
    static inline int m_MaxLineWidth = std::numeric_limits<int>::max();
};

} // namespace GFX
