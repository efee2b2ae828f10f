/// The music behind the menus, which runs on unbroken from screen to screen.
#pragma once

/// Does nothing while any music plays.
void StartMenuMusic();
void StopMenuMusic();
