/*
 * Widens text for the base class, dropping whatever follows the first 1023 characters.
 */
#include "Engine/Gui/GuiTextItem.h"

#include <string>

void GuiTextItem::SetText(std::string_view text)
{
    std::wstring wide;
    // Where char is signed, a byte such as 0xE9 would otherwise widen to the wrong character.
    for (const char character : text.substr(0, kMaxLength))
        wide += static_cast<wchar_t>(static_cast<unsigned char>(character));
    GuiWTextItem::SetText(wide);
}
