/// A volume bar between a down arrow and an up arrow, with a label above it that lights up with the row.
#pragma once

#include "FrontEnd/Widgets/FrontEndArrow.h"
#include "FrontEnd/Widgets/FrontEndMenuGroup.h"
#include "FrontEnd/Widgets/FrontEndMenuSelectableText.h"

class FrontEndVolumeRow : public FrontEndMenuGroup
{
public:
    /// The row's menu items, and their ids.
    enum EItem : int
    {
        ITEM_DOWN,
        ITEM_BAR,
        ITEM_UP
    };

    /// Shows a volume from 0 to 1, rounded down to a level of the bar, which is centred on `position`.
    void Setup(std::wstring_view label, const Vec3& position, float volume);
    void Terminate() override;
    void Render(GFX::Renderer& renderer) override;
    bool SetHighlighted(bool on) override;

    /// Moves the bar one level. False when it is at that end already.
    bool Step(FrontEndArrow::Direction direction);
    float GetVolume() const;
    FrontEndArrow& GetArrow(FrontEndArrow::Direction direction);

private:
    FrontEndArrow m_down;
    FrontEndMenuSelectableIconArray m_bar;
    FrontEndArrow m_up;
    FrontEndMenuGroup m_labels;
    FrontEndMenuSelectableText m_label;
};
