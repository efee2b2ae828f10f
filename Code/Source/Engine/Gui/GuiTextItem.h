/// A widget that shows an 8-bit text.
#pragma once

#include "Engine/Gui/GuiWTextItem.h"

/// A text item that is given Latin-1 text.
class GuiTextItem : public GuiWTextItem
{
public:
    static constexpr std::size_t kMaxLength = 1023;

    void SetText(std::string_view text);
};
