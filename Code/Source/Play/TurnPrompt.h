/// The pulsing invitation to start a turn, under a caption that says whose it is when two are playing.
#pragma once

#include "Engine/Animation/AnimPulse.h"
#include "Engine/Gui/GuiWTextItem.h"

class TurnPrompt
{
public:
    struct Layout
    {
        /// Where the invitation goes when there is no caption.
        float firstLineHeight;
        float secondLineHeight;
        float lineWidth;
    };

    void Show(const Layout& layout);
    void Hide();
    void Render(GFX::Renderer& renderer);

private:
    GuiWTextItem m_caption;
    GuiWTextItem m_prompt;
    AnimPulse m_pulse;
    float m_alpha = 0.0f;
};
