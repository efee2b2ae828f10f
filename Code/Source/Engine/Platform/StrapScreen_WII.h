/// The safety picture that is shown before the game's first frame.
#pragma once

namespace GFX
{

class GraphicsDevice;

class StrapScreen_WII
{
public:
    /// Loads the picture for the console's language, from the European or the American set.
    static void Initialise(bool eu);
    /// Runs the screen to its end in a loop of its own, and then releases the picture.
    static void Render(GraphicsDevice& device);
};

} // namespace GFX
