/*
 * Forwards the menu calls to the one HomeMenu that lives from HBMCreate to HBMDelete; the calls in
 * between dereference it directly.
 */
#include "Console/HBM.h"

#include "Console/HomeMenu/HomeMenu.h"

#include <memory>

namespace
{
std::unique_ptr<Console::HomeMenu> g_menu;
}

void HBMCreate(ESCLanguage language)
{
    g_menu = std::make_unique<Console::HomeMenu>(language);
}

void HBMDelete()
{
    g_menu.reset();
}

EHBMChoice HBMCalc(const HBMRemotes& remotes)
{
    return g_menu->Update(remotes);
}

void HBMStartBlackOut()
{
    g_menu->Choose(HBM_CHOICE_RESTART);
}

void HBMDraw()
{
    g_menu->Draw();
}
