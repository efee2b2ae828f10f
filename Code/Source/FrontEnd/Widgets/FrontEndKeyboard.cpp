/*
 * Maps a flat range of key ids onto rows of differing length, and moves the highlight through
 * them. kRows ties the ids to places, GetRow finds the row of an id, and m_column remembers the
 * column while the highlight passes through rows that have none. Space, delete and the two bean
 * buttons are handled as rows of their own.
 */
#include "FrontEnd/Widgets/FrontEndKeyboard.h"

#include "Game/LanguageStrings.h"

#include <algorithm>

namespace
{
struct KeyRow
{
    int firstKey;
    int numKeys;
    Vec3 firstPosition;
};

// The position of a character is its key id, so the order must match the rows below.
constexpr std::wstring_view kCharacters = L"1234567890QWERTYUIOPASDFGHJKLZXCVBNM ";
static_assert(kCharacters[FrontEndKeyboard::KEY_SPACE] == L' ');

// Rows must stay sorted by their first key, as GetRow searches them from the end.
constexpr KeyRow kRows[] = {
    {0, 10, {87, -14, 0}},
    {10, 10, {87, -60, 0}},
    {20, 9, {114, -106, 0}},
    {29, 7, {167, -152, 0}},
    {FrontEndKeyboard::KEY_SPACE, 1, {332, -198, 0}},
    {FrontEndKeyboard::KEY_DELETE, 1, {336, -253, 0}},
    {FrontEndKeyboard::KEY_CANCEL, 2, {35, -275, 0}},
};
constexpr int kNumRows = static_cast<int>(std::size(kRows));
constexpr int kSpaceRow = 4;
constexpr int kDeleteRow = 5;
constexpr int kBeanRow = 6;
/// The column that the space bar and the delete key stand in.
constexpr int kMiddleColumn = 4;

constexpr float kKeyPitch = 54.0f;
constexpr Vec3 kOkPosition{635, -275, 0};

// Key 25 is below the first keys 29 and up, so the search stops at row 2, which starts at 20. The
// key must not be negative.
int GetRow(int key)
{
    int row = kNumRows - 1;
    while (key < kRows[row].firstKey)
        --row;
    return row;
}

std::wstring_view GetLegend(int key)
{
    if (key == FrontEndKeyboard::KEY_SPACE)
        return GetText(TEXT_KEY_SPACE);
    if (key == FrontEndKeyboard::KEY_DELETE)
        return GetText(TEXT_KEY_DELETE);
    return kCharacters.substr(key, 1);
}
} // namespace

// Valid for the character keys up to and including KEY_SPACE.
wchar_t FrontEndKeyboard::GetCharacter(int key)
{
    return kCharacters[key];
}

void FrontEndKeyboard::Setup(const Vec3& position)
{
    FrontEndMenuGroup::Setup(position);
    for (int key = 0; key <= KEY_DELETE; ++key)
    {
        const KeyRow& row = kRows[GetRow(key)];
        m_keys[key].Setup(GetLegend(key), {row.firstPosition + Vec3{kKeyPitch * (key - row.firstKey), 0, 0}}, key);
        AddItem(m_keys[key]);
    }
    m_cancel.Setup(FrontEndMenuBeanButton::BACK, kRows[kBeanRow].firstPosition, KEY_CANCEL);
    AddItem(m_cancel);
    m_ok.Setup(FrontEndMenuBeanButton::FORWARD, kOkPosition, KEY_OK);
    AddItem(m_ok);

    SetAnimations(kProfileAnimations);
    SetCanConfirm(false);
    HighlightCharacter(0, 0);
}

void FrontEndKeyboard::SetCanType(bool canType)
{
    // Stops at the space bar, so delete stays usable when no more can be typed.
    for (int key = 0; key <= KEY_SPACE; ++key)
    {
        // Setting it again would take the highlight's colour off the key that was just typed.
        if (m_keys[key].IsSelectable() != canType)
            m_keys[key].SetSelectable(canType);
    }
}

void FrontEndKeyboard::MoveAcross(int step)
{
    const int key = GetHighlightedIndex();
    const int row = GetRow(key);
    const int numKeys = kRows[row].numKeys;
    // Adding numKeys keeps the sum from going negative: a step of -1 from column 0 of ten gives 9.
    // Space and delete stand alone in their rows and do not move, while the bean row swaps its two
    // buttons whichever way the step goes.
    if (row < kSpaceRow)
        HighlightCharacter(row, (key - kRows[row].firstKey + step + numKeys) % numKeys);
    else if (row == kBeanRow)
        HighlightIndex(key == KEY_OK ? KEY_CANCEL : KEY_OK);
}

void FrontEndKeyboard::MoveDown(int step)
{
    const int from = GetRow(GetHighlightedIndex());
    const int row = (from + step + kNumRows) % kNumRows;
    // Going down from the last letter row or below forgets the old column, so wrapping round to
    // the top lands on the fifth key. Going up keeps the column.
    if (step > 0 && from >= kSpaceRow - 1)
        m_column = kMiddleColumn;

    // The bean row prefers OK and falls back on cancel when OK does not accept the highlight.
    if (row < kSpaceRow)
        HighlightCharacter(row, m_column);
    else if (row <= kDeleteRow)
        HighlightIndex(kRows[row].firstKey);
    else if (!HighlightIndex(KEY_OK))
        HighlightIndex(KEY_CANCEL);
}

void FrontEndKeyboard::HighlightCharacter(int row, int column)
{
    // The clamped column is what is remembered: from column 9 down to the row of nine it becomes
    // 8, and it stays 8 on the way back up.
    m_column = std::min(column, kRows[row].numKeys - 1);
    HighlightIndex(kRows[row].firstKey + m_column);
}
