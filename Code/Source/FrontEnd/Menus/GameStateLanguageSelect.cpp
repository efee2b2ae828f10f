/*
 * Lets the player step through the languages on one row, and confirm or go back on a second row of
 * two buttons. The rows are separate menus, and whichever is current decides how OnButton and
 * Select read a press. StepLanguage changes only what is shown; the language itself is set and
 * stored when Select gets OK. m_fromOptions, set before the visit and cleared in Leave, decides
 * which buttons work at the start.
 */
#include "FrontEnd/Menus/GameStateLanguageSelect.h"

#include "Engine/Text/Language.h"
#include "FrontEnd/Menus/MenuMusic.h"
#include "FrontEnd/Menus/StoreOptions.h"
#include "FrontEnd/Widgets/MenuArt.h"
#include "Game/Sounds.h"

#include <algorithm>

namespace
{
using Direction = FrontEndArrow::Direction;

// Given to the widgets as they are set up, and in the same order as the AddItem calls in
// ShowLanguageRow, so that the highlighted index can be compared with them.
enum ELanguageRowItem : int
{
    ITEM_LEFT,
    ITEM_LANGUAGE,
    ITEM_RIGHT
};

// Indexes m_beans, so the order must be that of kBeans.
enum EBean : int
{
    BEAN_BACK,
    BEAN_OK
};

/// By `ELanguages`.
constexpr ELanguageStrings kNames[] = {TEXT_LANGUAGE_ENGLISH, TEXT_LANGUAGE_FRENCH, TEXT_LANGUAGE_ITALIAN,
                                       TEXT_LANGUAGE_GERMAN, TEXT_LANGUAGE_SPANISH};
// In the same order as kNames, since one selected index picks both the name and the flag.
constexpr std::string_view kFlags[] = {"FLAG_ENGLISH", "FLAG_FRENCH", "FLAG_ITALIAN", "FLAG_GERMAN", "FLAG_SPANISH"};

constexpr std::string_view kBoxTiles[] = {"LANGUAGEBOX_LEFT", "LANGUAGEBOX_RIGHT"};
constexpr Vec3 kBoxPosition{148, 185, -1};
constexpr Vec3 kLanguagePosition{335, 155, -5};
constexpr Vec3 kFlagPosition{491, 317, -2};
constexpr Vec3 kPicturePosition{387, 317, -2};
constexpr Vec3 kLeftArrowPosition{130, 310, -2};
constexpr Vec3 kRightArrowPosition{660, 310, -2};
constexpr BeanLayout kBeans[] = {{FrontEndMenuBeanButton::BACK, {100, 80, -2}},
                                 {FrontEndMenuBeanButton::FORWARD, {700, 85, -2}}};
} // namespace

void GameStateLanguageSelect::Leave()
{
    // Cleared on the way out and not in OnEnter, because the button handling reads it for as long
    // as the screen is open.
    m_fromOptions = false;
    GameStateFrontEndBase::Leave();
}

void GameStateLanguageSelect::OnEnter()
{
    ShowBackdrop(FrontEndBackdrop::kGeneric);
    ShowLanguageRow();
    ShowBeans();
    m_picture.Setup("LANGUAGEDUDE", kPicturePosition);
    Show(m_picture);
    ShowHeader(TEXT_LANGUAGE);

    ListenTo(ButtonRule::FirstOnly, {ACTIONTYPE_MENU_SELECT, ACTIONTYPE_MENU_LEFT, ACTIONTYPE_MENU_RIGHT,
                                     ACTIONTYPE_MENU_UP, ACTIONTYPE_MENU_DOWN, ACTIONTYPE_MENU_BACK});
    StartMenuMusic();
}

void GameStateLanguageSelect::UpdatePointer(StateContext& context)
{
    // Tests the row that is not current. The switch has to come before the base call, which works
    // on the current menu only; that way a click that lands on the other row counts in the same
    // step.
    if (IsPointerOver(IsOnLanguageRow() ? m_beans : m_languageRow))
        SwitchRow();
    GameStateFrontEndBase::UpdatePointer(context);
}

void GameStateLanguageSelect::OnButton(StateContext& context, EActionType button)
{
    switch (button)
    {
    case ACTIONTYPE_MENU_LEFT:
        if (IsOnLanguageRow())
            StepLanguage(Direction::Left);
        else
            m_beans.HighlightPrevious();
        break;
    case ACTIONTYPE_MENU_RIGHT:
        if (IsOnLanguageRow())
            StepLanguage(Direction::Right);
        else
            m_beans.HighlightNext();
        break;
    // There are only two rows, so up and down both lead to the other one.
    case ACTIONTYPE_MENU_UP:
    case ACTIONTYPE_MENU_DOWN:
        SwitchRow();
        break;
    case ACTIONTYPE_MENU_BACK:
        // Back is ignored unless the options opened the screen; the back bean is disabled in the
        // same case.
        if (m_fromOptions)
        {
            PlaySound(SOUND_MENU_BACK);
            FadeDown();
        }
        break;
    default:
        GameStateFrontEndBase::OnButton(context, button);
        break;
    }
}

void GameStateLanguageSelect::Select(StateContext& /*context*/)
{
    const int index = GetHighlightedIndex();
    if (IsOnLanguageRow())
    {
        // Choosing an arrow steps the language and returns the highlight to the name, so a click
        // on an arrow does the work of left or right. Choosing the name itself does nothing.
        if (index != ITEM_LANGUAGE)
        {
            StepLanguage(index == ITEM_LEFT ? Direction::Left : Direction::Right);
            m_languageRow.HighlightIndex(ITEM_LANGUAGE);
        }
        return;
    }

    // Both beans end the visit, but only OK applies the language. The changed flag then stays set
    // until ResetChangedLanguage is called, and it is set even if the language is the one already
    // in use.
    if (index == BEAN_OK)
    {
        Language::GetInstance().SetLanguage(static_cast<ELanguages>(m_language.GetCurrentSelectedIndex()));
        m_changedLanguage = true;
        StoreCurrentOptions();
    }
    PlaySound(SOUND_MENU_FORWARD);
    FadeDown();
}

void GameStateLanguageSelect::ShowLanguageRow()
{
    const ELanguages current = Language::GetInstance().GetCurrentLanguage();
    // A current language that is not among the game's own falls back to English, because the
    // number is used as an index into the names and flags.
    const int shown = current < kNumLanguages ? current : LANGUAGES_ENGLISH;

    m_flag.Setup(kFlags, kFlagPosition);
    m_flag.SetTexture(shown);
    Show(m_flag);
    m_box.Setup(kBoxTiles, kBoxPosition);
    Show(m_box);

    std::ranges::transform(kNames, m_names.begin(), [](ELanguageStrings name) { return GetText(name); });
    m_language.Initialise(ITEM_LANGUAGE, MenuArt::GetMenuFont());
    m_language.SetSelectableValues(m_names);
    m_language.SetSelectedIndex(shown);
    m_language.SetLocalPosition(kLanguagePosition);
    m_language.SetJustification(GFX::BMFont::HJUSTIFY_CENTRE, GFX::BMFont::VJUSTIFY_CENTRE);
    m_leftArrow.Setup(Direction::Left, kLeftArrowPosition, ITEM_LEFT);
    m_rightArrow.Setup(Direction::Right, kRightArrowPosition, ITEM_RIGHT);

    m_languageRow.Setup();
    m_languageRow.AddItem(m_leftArrow);
    m_languageRow.AddItem(m_language);
    m_languageRow.AddItem(m_rightArrow);
    m_languageRow.SetAnimations(kQuickAnimations);
    m_languageRow.HighlightIndex(ITEM_LANGUAGE);
    // The row is not highlighted at first, because ShowBeans makes the beans the current menu.
    m_languageRow.SetHighlighted(false);
    Show(m_languageRow);
}

void GameStateLanguageSelect::ShowBeans()
{
    m_beans.Setup(kBeans);
    m_beans.SetAnimations(kQuickAnimations);
    m_beans.GetButton(BEAN_OK).SetEnabled(!m_fromOptions);
    m_beans.GetButton(BEAN_BACK).SetEnabled(m_fromOptions);
    m_beans.GetButton(BEAN_BACK).SetActive(m_fromOptions);
    // The highlight starts on whichever of the two beans is enabled.
    m_beans.HighlightIndex(m_fromOptions ? BEAN_BACK : BEAN_OK);
    Show(m_beans);
    SetCurrentMenu(&m_beans);
}

void GameStateLanguageSelect::SwitchRow()
{
    MoveFocusTo(IsOnLanguageRow() ? m_beans : m_languageRow);
}

void GameStateLanguageSelect::StepLanguage(Direction direction)
{
    if (direction == Direction::Left)
    {
        m_language.MovePrevious();
        m_leftArrow.Bump();
    }
    else
    {
        m_language.MoveNext();
        m_rightArrow.Bump();
    }
    m_flag.SetTexture(m_language.GetCurrentSelectedIndex());
    // One step is enough to enable OK, and it stays enabled even if later steps return to the
    // language in use.
    m_beans.GetButton(BEAN_OK).SetEnabled(true);
    PlaySound(SOUND_MENU_MOVE);
}
