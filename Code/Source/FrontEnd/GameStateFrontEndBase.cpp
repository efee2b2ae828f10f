/*
 * Runs what the front-end screens share: the fade up, the input while the screen is running, and
 * the fade down that ends in a change of state. Enter resets everything and then lets the screen
 * set itself up in OnEnter. Each Update first delivers the outcome of a pushed screen or question,
 * then handles the pointer, then the fade or the pad, and last the widgets. Widgets are borrowed,
 * and are updated and drawn in the order they were shown. A screen that listens for menu buttons
 * needs a current menu, because the button path uses it without a test for null.
 */
#include "FrontEnd/GameStateFrontEndBase.h"

#include "Engine/Animation/AnimationSystem.h"
#include "Engine/Input/InputSystem.h"
#include "FrontEnd/Popups/GameStateYESNOPopup.h"
#include "GFX/Camera.h"
#include "GFX/Renderer.h"
#include "Game/Sounds.h"
#include "Game/StateMachine.h"

#include <utility>

namespace
{
constexpr Vec3 kCameraEye{400, 300, -800};
constexpr Vec3 kCameraTarget{400, 300, 0};

/// Looks straight at the middle of the screen, so that a unit is a pixel.
GFX::Camera& GetScreenCamera()
{
    GFX::Camera& camera = Immortal<GFX::Camera>();
    camera.SetWorldLookAt(kCameraTarget);
    camera.GetFrame().SetLocalPosition(kCameraEye);
    return camera;
}

const Controller& GetPad()
{
    return InputSystem::GetInstance().GetController(0);
}

const Controller* FindPointer()
{
    return InputSystem::GetInstance().FindController(CONTROLLERTYPE_POINTER);
}
} // namespace

void GameStateFrontEndBase::Enter(StateContext& context)
{
    GameState::Enter(context);
    m_nextState = GAMESTATE_NONE;
    // These resets come before OnEnter, so that the buttons and other settings a screen chooses
    // there are not wiped.
    m_buttons.clear();
    m_backIndex = 0;
    m_swallowSelect = false;
    m_awaiting = Awaiting::Nothing;
    FadeUp();
    OnEnter();
}

void GameStateFrontEndBase::Leave()
{
    ClearScreen();
    GameState::Leave();
}

void GameStateFrontEndBase::Update(StateContext& context)
{
    // Comes first, so that the input test below already sees a fade or state change that the
    // answer has brought about.
    Resume(context);
    if (IsTakingInput())
        UpdatePointer(context);
    GameState::Update(context);
    // The pointer or the base class may have asked for a new state by now. Skipping the phase
    // keeps the pad from asking for another in the same frame.
    if (!context.machine->AwaitingStateChange())
        UpdatePhase(context);

    for (GuiComponent* widget : m_shown)
    {
        widget->Update();
        widget->GetFrame().Invalidate(); // Flights write straight into the items' positions.
    }
}

void GameStateFrontEndBase::Render(GFX::Renderer& renderer)
{
    renderer.SetCamera(&GetScreenCamera());
    for (GuiComponent* widget : m_shown)
        widget->Render(renderer);
    GameState::Render(renderer);
}

void GameStateFrontEndBase::OnFadedDown(StateContext& context)
{
    // Without a next state the screen closes, and the one beneath it on the stack returns.
    if (m_nextState == GAMESTATE_NONE)
        context.machine->PopState();
    else
        context.machine->SetNextState(m_nextState);
}

void GameStateFrontEndBase::UpdatePointer(StateContext& context)
{
    const Controller* pointer = FindPointer();
    if (m_currentMenu == nullptr || pointer == nullptr)
        return;

    // The focus follows the pointer in each frame that takes input, with or without a click.
    m_currentMenu->SetFocus(pointer->GetActionValue(ACTIONTYPE_POINTER_X),
                            pointer->GetActionValue(ACTIONTYPE_POINTER_Y));
    // The order matters: the menu's own Select is called only for a release inside its hot spot,
    // and the screen's Select only if the menu's returned true.
    if (pointer->IsActionReleased(ACTIONTYPE_POINTER_SELECT) && IsPointerOver(*m_currentMenu) &&
        m_currentMenu->Select())
        Select(context);
}

void GameStateFrontEndBase::UpdateButtons(StateContext& context, const Controller& pad)
{
    // Buttons are tried in the order given to ListenTo, so under FirstOnly an earlier one wins
    // when two are released together.
    for (const EActionType button : m_buttons)
    {
        if (!pad.IsActionReleased(button))
            continue;

        // Drops one release of select, whose press began before the screen was listening, and then
        // clears the flag.
        if (button == ACTIONTYPE_MENU_SELECT && m_swallowSelect)
            m_swallowSelect = false;
        else
            OnButton(context, button);

        // A swallowed release counts as the first one too. Under the other rule the loop still
        // stops once a handler has begun a fade or a state change, so that a later button cannot
        // act on a screen that is leaving.
        if (m_buttonRule == ButtonRule::FirstOnly || !IsTakingInput())
            return;
    }
}

void GameStateFrontEndBase::OnButton(StateContext& context, EActionType button)
{
    switch (button)
    {
    case ACTIONTYPE_MENU_SELECT:
        if (m_currentMenu->Select())
            Select(context);
        break;
    case ACTIONTYPE_MENU_BACK:
        // Back works as a choice of the item at m_backIndex, which is 0 unless the screen sets
        // another. The menu's own Select is not asked first.
        m_currentMenu->HighlightIndex(m_backIndex);
        Select(context);
        break;
    case ACTIONTYPE_MENU_UP:
    case ACTIONTYPE_MENU_LEFT:
        PlaySound(SOUND_MENU_MOVE);
        m_currentMenu->HighlightPrevious();
        break;
    case ACTIONTYPE_MENU_DOWN:
    case ACTIONTYPE_MENU_RIGHT:
        PlaySound(SOUND_MENU_MOVE);
        m_currentMenu->HighlightNext();
        break;
    default:
        break;
    }
}

void GameStateFrontEndBase::Show(GuiComponent& widget)
{
    // Only the address is kept, so the widget must live until ClearScreen. Showing it twice would
    // update and draw it twice a frame.
    m_shown.push_back(&widget);
}

void GameStateFrontEndBase::ShowBackdrop(std::string_view name)
{
    m_backdrop.Setup(name);
    Show(m_backdrop);
}

void GameStateFrontEndBase::ShowHeader(ELanguageStrings title)
{
    m_header.Initialise();
    m_header.SetupText(title);
    Show(m_header);
}

void GameStateFrontEndBase::ClearScreen()
{
    // Animations write into the widgets' items, so they are stopped before the widgets are
    // terminated. This stops every animation, not just those of this screen.
    AnimationSystem::GetInstance().StopAll();
    for (GuiComponent* widget : m_shown)
        widget->Terminate();
    m_shown.clear();
    // The menu may be one of the widgets just terminated; a null here makes UpdatePointer do
    // nothing.
    m_currentMenu = nullptr;
}

void GameStateFrontEndBase::MoveFocusTo(GuiSelectableGroup& menu)
{
    if (&menu == m_currentMenu)
        return;
    // There must be a current menu already, since its highlight is taken away first.
    m_currentMenu->SetHighlighted(false);
    m_currentMenu = &menu;
    menu.SetHighlighted(true);
}

void GameStateFrontEndBase::ListenTo(ButtonRule rule, std::initializer_list<EActionType> buttons)
{
    m_buttonRule = rule;
    m_buttons = buttons;
}

void GameStateFrontEndBase::SwallowHeldButton()
{
    const Controller& pad = GetPad();
    // Overwrites the flag, so a call with none of these held clears an earlier one.
    m_swallowSelect = pad.IsActionHeld(ACTIONTYPE_MENU_SELECT) || pad.IsActionHeld(ACTIONTYPE_START) ||
                      pad.IsActionHeld(ACTIONTYPE_MENU_BACK);
}

bool GameStateFrontEndBase::IsTakingInput() const
{
    // Input counts only between the two fades, and not while a change of state is waiting.
    return m_fadePhase == FADEPHASE_RUNNING && !StateMachine::GetInstance().AwaitingStateChange();
}

bool GameStateFrontEndBase::IsPointerOver(GuiSelectableGroup& menu)
{
    const Controller* pointer = FindPointer();
    return pointer != nullptr && menu.IsInHotSpot(pointer->GetActionValue(ACTIONTYPE_POINTER_X),
                                                  pointer->GetActionValue(ACTIONTYPE_POINTER_Y));
}

void GameStateFrontEndBase::FadeDownTo(EGameState next)
{
    // Only stored here; OnFadedDown uses it when the fade has ended.
    m_nextState = next;
    FadeDown();
}

void GameStateFrontEndBase::Push(EGameState state)
{
    // The mark makes this state's next Update call OnResume, so it should be set only together
    // with a push.
    m_awaiting = Awaiting::Screen;
    StateMachine::GetInstance().PushState(state);
}

void GameStateFrontEndBase::Ask()
{
    m_awaiting = Awaiting::Answer;
    StateMachine::GetInstance().PushState(GAMESTATE_YESNOPOPUP);
}

void GameStateFrontEndBase::AskToQuit()
{
    // The question is set up before the push, so that the popup has its text when it opens.
    StateMachine::GetInstance().GetGameState<GameStateYESNOPopup>().SetupQuitQuestion();
    Ask();
}

void GameStateFrontEndBase::Resume(StateContext& context)
{
    // The mark is cleared before the callback runs, so each outcome is delivered once, and a
    // callback that pushes or asks again keeps its new mark.
    const Awaiting awaited = std::exchange(m_awaiting, Awaiting::Nothing);
    if (awaited == Awaiting::Screen)
        OnResume(context);
    else if (awaited == Awaiting::Answer)
        OnAnswer(context.machine->GetGameState<GameStateYESNOPopup>().GetContextualReply() == YESNO_YES);
}

void GameStateFrontEndBase::UpdatePhase(StateContext& context)
{
    switch (m_fadePhase)
    {
    case FADEPHASE_IN:
        if (StepFade())
        {
            // Set before the callback, so that OnFadedUp finds the screen running and may itself
            // start another phase.
            m_fadePhase = FADEPHASE_RUNNING;
            OnFadedUp();
        }
        break;
    case FADEPHASE_RUNNING:
        // Only the pad is read here; the pointer had its turn earlier in Update.
        UpdateButtons(context, GetPad());
        break;
    case FADEPHASE_OUT:
        if (StepFade())
            OnFadedDown(context);
        break;
    }
}
