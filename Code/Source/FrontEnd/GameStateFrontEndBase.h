/// The base of every menu, pop-up, briefing and results screen.
#pragma once

#include "Engine/Gui/GuiSelectableGroup.h"
#include "Engine/Input/Controller.h"
#include "FrontEnd/Widgets/FrontEndBackdrop.h"
#include "FrontEnd/Widgets/FrontEndMenuHeader.h"
#include "Game/GameState.h"

#include <initializer_list>
#include <span>
#include <vector>

/// A screen fades up, lets the player choose from its current menu with the pointer or the buttons, and fades down.
///
/// It lays itself out in `OnEnter`, handing each widget to `Show` from back to front; from then on the base updates
/// and draws the widgets, and terminates them when the screen is left. It decides in `Select`.
class GameStateFrontEndBase : public GameState
{
public:
    void Enter(StateContext& context) override;
    void Leave() override;
    void Update(StateContext& context) override;
    void Render(GFX::Renderer& renderer) override;

    /// The menu that the pointer and the buttons drive, if any.
    GuiSelectableGroup* GetCurrentMenu() const { return m_currentMenu; }
    /// The widgets on the screen, from back to front.
    std::span<GuiComponent* const> GetShown() const { return m_shown; }

protected:
    /// What happens when several buttons are released in one step.
    enum class ButtonRule
    {
        FirstOnly,
        EachInTurn
    };

    /// Lays the screen out for this visit.
    virtual void OnEnter() = 0;
    /// The fade up is over, and the player may act.
    virtual void OnFadedUp() {}
    /// The player chose the highlighted item of the current menu.
    virtual void Select(StateContext& /*context*/) {}
    /// The fade down is over. By default the screen goes where `FadeDownTo` said, or else pops itself.
    virtual void OnFadedDown(StateContext& context);
    /// A screen that this one opened with `Push` has closed.
    virtual void OnResume(StateContext& /*context*/) {}
    /// The player answered the question put with `Ask` or `AskToQuit`.
    virtual void OnAnswer(bool /*yes*/) {}

    /// Highlights the item under the pointer, and chooses it on a click.
    virtual void UpdatePointer(StateContext& context);
    /// Hands the released buttons that the screen listens to to `OnButton`.
    virtual void UpdateButtons(StateContext& context, const Controller& pad);
    /// By default select chooses the highlighted item, back chooses the back item, and the directions move the
    /// highlight.
    virtual void OnButton(StateContext& context, EActionType button);

    void Show(GuiComponent& widget);
    void ShowBackdrop(std::string_view name);
    /// Shows the banner; TEXT_NONE leaves it without a title.
    void ShowHeader(ELanguageStrings title);
    /// Terminates all that is on show, for a screen that lays itself out again.
    void ClearScreen();

    void SetCurrentMenu(GuiSelectableGroup* menu) { m_currentMenu = menu; }
    /// For a screen of several menus: makes another one current, and takes the highlight along.
    void MoveFocusTo(GuiSelectableGroup& menu);
    /// The index of the highlighted item of the current menu.
    int GetHighlightedIndex() const { return m_currentMenu->GetHighlightedIndex(); }

    /// The buttons that reach `OnButton`, in the order in which they are tested.
    void ListenTo(ButtonRule rule, std::initializer_list<EActionType> buttons);
    /// The item of the current menu that the back button chooses; the first unless this is called.
    void SetBackIndex(int index) { m_backIndex = index; }
    /// For a screen that may open under the player's thumb: if select, start or back is down now, the next release of
    /// select chooses nothing.
    void SwallowHeldButton();
    /// False while the screen fades, and once it has asked for another state.
    bool IsTakingInput() const;
    static bool IsPointerOver(GuiSelectableGroup& menu);

    void FadeDownTo(EGameState next);
    void Push(EGameState state);
    /// Opens the yes/no pop-up, which the caller has set up, over this screen.
    void Ask();
    void AskToQuit();

private:
    enum class Awaiting
    {
        Nothing,
        Screen,
        Answer
    };

    void Resume(StateContext& context);
    void UpdatePhase(StateContext& context);

    FrontEndBackdrop m_backdrop;
    FrontEndMenuHeader m_header;
    std::vector<GuiComponent*> m_shown;
    GuiSelectableGroup* m_currentMenu = nullptr;

    std::vector<EActionType> m_buttons;
    ButtonRule m_buttonRule = ButtonRule::FirstOnly;
    int m_backIndex = 0;
    bool m_swallowSelect = false;

    EGameState m_nextState = GAMESTATE_NONE;
    Awaiting m_awaiting = Awaiting::Nothing;
};
