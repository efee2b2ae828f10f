/// The Home menu while it is open.
#pragma once

#include "Console/HBM.h"
#include "Console/HomeMenu/HomeMenuTexts.h"
#include "Console/HomeMenu/MenuPainter.h"

namespace Console
{

/// A button acts when A is pressed and let go on it, so that no click is left over for the game.
class HomeMenu
{
public:
    explicit HomeMenu(ESCLanguage language) : m_texts(GetHomeMenuTexts(language)) {}

    EHBMChoice Update(const HBMRemotes& remotes);
    /// Starts the fade out.
    void Choose(EHBMChoice choice) { m_choice = choice; }
    void Draw() const;

private:
    /// One remote's pointer, and the buttons that it is on and has pressed.
    struct Hand
    {
        bool visible = false;
        float x = 0.0f;
        float y = 0.0f;
        EHBMChoice over = HBM_CHOICE_NONE;
        EHBMChoice pressing = HBM_CHOICE_NONE;
    };

    void UpdateHand(Hand& hand, const KPADStatus& status);
    bool IsPointedAt(EHBMChoice choice) const;
    bool IsPushedIn(EHBMChoice choice) const;

    void DrawButtons() const;
    void DrawControls() const;
    void DrawHand(const Hand& hand) const;

    const HomeMenuTexts& m_texts;
    MenuPainter m_painter;
    std::array<Hand, kWPADChannelCount> m_hands;
    EHBMChoice m_choice = HBM_CHOICE_NONE;
    int m_brightness = 0;
};

} // namespace Console
