/// Opens the console's Home menu when HOME is pressed, runs it while the game stands still, and carries out the choice.
#pragma once

#include "Console/SC.h"

class HomeMenu_WII
{
public:
    static void Initialise();
    /// Does not return if the player restarts or quits.
    static void Update();
    static void Render();
    static bool IsInHomeMenu() { return m_bInHomeMenu; }

private:
    static void Open();
    static void Run();
    static void Close();

    static inline ESCLanguage s_language = SC_LANGUAGE_ENGLISH;
    static inline bool m_bInHomeMenu = false;
    static inline int m_FrameCountSinceActive = 0;
};
