/// The program's entry point, below whichever host it runs on.
#pragma once

/// Starts the game and runs its frames. The power and reset buttons and the Home menu end the program without a return.
int GameMain();
