/// The on-screen keyboard: digits, capitals, a space bar and a delete key, above a cancel bean and an OK bean.
#pragma once

#include "FrontEnd/Widgets/FrontEndMenuBeanButton.h"
#include "FrontEnd/Widgets/FrontEndMenuGroup.h"
#include "FrontEnd/Widgets/FrontEndMenuSelectableText.h"

#include <array>

class FrontEndKeyboard : public FrontEndMenuGroup
{
public:
    /// The menu indices that follow those of the character keys.
    enum EKey : int
    {
        KEY_SPACE = 36,
        KEY_DELETE,
        KEY_CANCEL,
        KEY_OK
    };

    /// What a key up to and including KEY_SPACE types.
    static wchar_t GetCharacter(int key);

    /// Starts on the first key, with OK disabled.
    void Setup(const Vec3& position);

    /// Greys out the keys that type, or brings them back.
    void SetCanType(bool canType);
    void SetCanConfirm(bool canConfirm) { m_ok.SetEnabled(canConfirm); }

    /// Moves the highlight one key to the left (-1) or right (1), round the ends of its row.
    void MoveAcross(int step);
    /// Moves the highlight one row up (-1) or down (1), keeping its column as far as the rows allow.
    void MoveDown(int step);

private:
    void HighlightCharacter(int row, int column);

    std::array<FrontEndMenuSelectableText, KEY_DELETE + 1> m_keys;
    FrontEndMenuBeanButton m_cancel;
    FrontEndMenuBeanButton m_ok;
    int m_column = 0;
};
