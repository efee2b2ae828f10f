/// A profile's name on a wide plate, which lights up while it is highlighted.
#pragma once

#include "FrontEnd/Widgets/FrontEndMenuSelectableText.h"
#include "FrontEnd/Widgets/FrontEndPanel.h"

class FrontEndProfileSlot : public FrontEndMenuSelectableText
{
public:
    /// The plate is centred on `position`.
    void Setup(const Vec3& position, int id);
    void Terminate() override;
    void Render(GFX::Renderer& renderer) override;
    bool SetHighlighted(bool on) override;

private:
    FrontEndPanel m_litPlate;
    FrontEndPanel m_plate;
    bool m_lit = false;
};
