/*
 * Turns stored settings into a pop-up and the highlighted bean into an answer. The set-up methods
 * only record text, title, size, scale and default; `OnEnter` then picks the layout for the size
 * and builds the widgets from those fields. `Select` starts the closing, and `Leave` records the
 * reply before it puts back the settings that the next caller may not give. A caller therefore
 * sets up before pushing, and reads the reply only after `Leave` has run.
 */
#include "FrontEnd/Popups/GameStateYESNOPopup.h"

#include "Game/Helpers.h"
#include "Game/Sounds.h"

#include <optional>

namespace
{
using Bean = FrontEndMenuBeanButton;

struct PopupLayout
{
    std::optional<PanelLayout> panel; ///< Without one the pop-up fills the screen.
    TextLayout title;
    TextLayout message;
    // The order matters, because a bean's index is its answer: cancel at 0 is YESNO_NO and OK at 1
    // is YESNO_YES.
    BeanLayout questionBeans[2];
    BeanLayout messageBeans[1];
};

constexpr Vec3 kTextsPosition{400, 300, -5};
constexpr Vec3 kBeansPosition{400, 235, -5};

/// By `EPopupSize`.
constexpr PopupLayout kLayouts[] = {
    {.panel = PanelLayout{"POPUP_YESNO", 2, 2, {140, 540, -10}},
     .title = {{390, 390, -14}, 380},
     .message = {{0, -10, -14}, 380},
     .questionBeans = {{Bean::CANCEL, {40, -60, -11}}, {Bean::OK, {-60, -60, -11}}},
     .messageBeans = {{Bean::OK, {-5, -55, -11}}}},
    {.panel = PanelLayout{"ORANGEPOPUP", 2, 2, {140, 520, -10}},
     .title = {{400, 405, -14}, 380},
     .message = {{0, -60, -14}, 380},
     .questionBeans = {{Bean::CANCEL, {160, -130, -11}}, {Bean::OK, {-160, -130, -11}}},
     .messageBeans = {{Bean::OK, {-160, -130, -11}}}},
    {.panel = std::nullopt,
     .title = {{390, 435, -14}, 570},
     .message = {{0, 0, -14}, 570},
     .questionBeans = {{Bean::CANCEL, {45, -120, -11}}, {Bean::OK, {-55, -120, -11}}},
     .messageBeans = {{Bean::OK, {0, -120, -11}}}},
};
} // namespace

void GameStateYESNOPopup::Leave()
{
    // Whatever is highlighted other than the yes bean counts as no, so a message, whose one bean
    // has index 0, gives YESNO_NO.
    m_reply = m_beans.GetHighlightedIndex() == YESNO_YES ? YESNO_YES : YESNO_NO;
    m_default = YESNO_NO;
    m_size = POPUPSIZE_SMALL;
    // `SetupYESNOPopup` does not touch this flag. Without the reset, a question that follows a
    // message would come up with a single bean.
    m_isQuestion = true;
    GameStateFrontEndBase::Leave();
}

void GameStateYESNOPopup::SetupYESNOPopup(std::wstring_view text, std::wstring_view title, EGenericYesNo defaultAnswer,
                                          EPopupSize size, float textScale)
{
    SetContents(text, title, size, textScale);
    SetContextualDefault(defaultAnswer);
}

void GameStateYESNOPopup::SetupMessagePopup(std::wstring_view text, std::wstring_view title, EPopupSize size,
                                            float textScale)
{
    SetContents(text, title, size, textScale);
    m_isQuestion = false;
}

void GameStateYESNOPopup::SetupQuitQuestion()
{
    SetupYESNOPopup(GetText(TEXT_QUIT_QUESTION), GetText(TEXT_QUIT_TITLE), YESNO_NO, POPUPSIZE_ORANGE);
}

void GameStateYESNOPopup::SetContextualText(std::wstring_view text)
{
    m_messageText = text;
    m_textScale = 1.0f;
}

void GameStateYESNOPopup::SetContextualDefault(EGenericYesNo defaultAnswer)
{
    m_default = defaultAnswer;
    // Drops the answer of an earlier use, so that it cannot be taken for the answer to this
    // question.
    m_reply = YESNO_NOREPLY;
}

void GameStateYESNOPopup::OnEnter()
{
    const PopupLayout& layout = kLayouts[m_size];
    if (layout.panel)
    {
        m_panel.Setup(*layout.panel);
        Show(m_panel);
    }
    else
    {
        ShowBackdrop(FrontEndBackdrop::kGeneric);
    }

    if (m_isQuestion)
    {
        m_beans.Setup(layout.questionBeans, kBeansPosition);
        ListenTo(ButtonRule::FirstOnly,
                 {ACTIONTYPE_MENU_SELECT, ACTIONTYPE_MENU_BACK, ACTIONTYPE_MENU_LEFT, ACTIONTYPE_MENU_RIGHT});
    }
    else
    {
        m_beans.Setup(layout.messageBeans, kBeansPosition);
        ListenTo(ButtonRule::FirstOnly, {ACTIONTYPE_MENU_SELECT});
    }

    m_title.Setup(m_titleText, layout.title);
    m_message.Setup(m_messageText, layout.message);
    m_message.SetScale(m_textScale);
    m_texts.Setup(kTextsPosition);
    m_texts.AddItem(m_message);
    Show(m_beans);
    Show(m_title);
    Show(m_texts);

    m_texts.SetAnimations(m_beans.SetAnimations(kPopupAnimations));
    // A message has no bean at index 1, so the stored default is used for questions only.
    m_beans.HighlightIndex(m_isQuestion ? m_default : YESNO_NO);
    m_beans.StartAnimationFlyIn();
    m_texts.StartAnimationFlyIn();
    SetCurrentMenu(&m_beans);
    SwallowHeldButton();
    // `SetupMessagePopup` leaves the old reply in place, so it is cleared here for both kinds. It
    // then stays at YESNO_NOREPLY until `Leave`.
    m_reply = YESNO_NOREPLY;
}

void GameStateYESNOPopup::Select(StateContext& /*context*/)
{
    PlaySound(GetHighlightedIndex() == YESNO_YES ? SOUND_MENU_FORWARD : SOUND_MENU_BACK);
    // The screen below stays lit, so the pop-up closes without fading down.
    m_fadePhase = FADEPHASE_OUT;
}

void GameStateYESNOPopup::SetContents(std::wstring_view text, std::wstring_view title, EPopupSize size, float textScale)
{
    SetContextualText(text);
    SetContextualTitle(Helper_WStringToUpperCase(title));
    // Has to follow `SetContextualText`, which puts the scale back to 1: in the other order a
    // requested 0.8 would be lost.
    m_textScale = textScale;
    m_size = size;
}
