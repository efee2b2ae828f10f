/// The console's Home menu: resume, restart or quit, and a list of the controls. It needs nothing from the disc.
#pragma once

#include "Console/KPAD.h"
#include "Console/SC.h"

#include <array>
#include <optional>

enum EHBMChoice : int
{
    HBM_CHOICE_NONE = -1,
    HBM_CHOICE_RESUME = 0,
    HBM_CHOICE_QUIT = 1,
    HBM_CHOICE_RESTART = 2
};

/// The latest sample of each remote that is there.
using HBMRemotes = std::array<std::optional<KPADStatus>, kWPADChannelCount>;

/// Opens the menu. The other functions may be called from then until HBMDelete.
void HBMCreate(ESCLanguage language);
void HBMDelete();

/// Runs one frame. The result is HBM_CHOICE_NONE until a choice has been made and the menu has faded out.
EHBMChoice HBMCalc(const HBMRemotes& remotes);
/// Fades the menu out for a restart, whatever the player does.
void HBMStartBlackOut();
/// Covers the whole picture. It leaves its own projection in the pipe.
void HBMDraw();
