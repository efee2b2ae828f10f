/// A test of front-end screens: a player's hands, a few blank textures, numbered texts and a record of the sounds.
#pragma once

#include "Engine/Core/Random.h"
#include "Engine/Input/Controller.h"
#include "FrontEnd/GameStateFrontEndBase.h"
#include "GFX/GraphicsDevice.h"
#include "GFX/Renderer.h"
#include "Game/GameManager.h"
#include "Game/StateMachine.h"
#include "Tests/Support/ConsoleTest.h"
#include "Tests/Support/SoundRecord.h"
#include "Tools/Playtest/Spots.h"

#include <array>
#include <gmock/gmock.h>
#include <string>
#include <vector>

inline constexpr EActionType kUp = ACTIONTYPE_MENU_UP;
inline constexpr EActionType kDown = ACTIONTYPE_MENU_DOWN;
inline constexpr EActionType kLeft = ACTIONTYPE_MENU_LEFT;
inline constexpr EActionType kRight = ACTIONTYPE_MENU_RIGHT;
inline constexpr EActionType kSelect = ACTIONTYPE_MENU_SELECT;
inline constexpr EActionType kBack = ACTIONTYPE_MENU_BACK;

using Spots::Spot;

/// Clear of every hot spot.
inline constexpr Spot kNowhere{790, 590};

/// Unlike the remote, this controller has an input of its own for every action.
class ScriptedController : public Controller
{
public:
    explicit ScriptedController(EControllerType type);

    /// Takes effect at the next step.
    void Set(EActionType action, int value) { m_values[action] = value; }
    void Update() override;

private:
    std::array<ControllerInput, ACTIONTYPE_COUNT> m_inputs;
    std::array<int, ACTIONTYPE_COUNT> m_values{};
};

/// Stands where a state that is not under test would, and does nothing.
template <EGameState State>
class IdleState : public GameState
{
public:
    static constexpr EGameState kState = State;
};

class ScreenTest : public ConsoleTest
{
protected:
    ScreenTest();

    template <typename... States>
    void CreateStates()
    {
        (m_machine.CreateState<States>(), ...);
    }
    template <typename State>
    State& Get()
    {
        return m_machine.GetGameState<State>();
    }

    /// Initialises the states that were created, and lets the first one settle.
    void Start(EGameState first);
    /// Leaves the current state for another, and lets that settle.
    void GoTo(EGameState state);
    /// Each step is drawn too, with most textures and all fonts missing.
    void Step(int steps = 1);
    /// Long enough for any change of screen and any flight to end.
    void Settle();

    void PointAt(Spot spot);
    /// Points, clicks and settles. The pointer is then taken away, so that it does not hold the highlight.
    void Click(Spot spot);
    /// One step with the button down, and one with it up again.
    void Tap(EActionType button);
    /// Taps each button in turn, and settles.
    void Press(std::initializer_list<EActionType> buttons);

    ProgressionManager& GetProfile() { return m_manager.GetProgressionManager(); }
    EGameState GetState() const { return m_machine.GetCurrentState(); }
    /// Of the current screen's current menu.
    int GetHighlightedIndex() const;
    /// What the test's language files hold for an id.
    static std::wstring GetWording(ELanguageStrings id, ELanguages language = LANGUAGES_ENGLISH);

    StateMachine& m_machine = StateMachine::GetInstance();
    GameManager& m_manager = GameManager::GetInstance();
    ScriptedController m_pad{CONTROLLERTYPE_PAD};
    ScriptedController m_pointer{CONTROLLERTYPE_POINTER};

private:
    void LoadLanguages();

    GFX::GraphicsDevice m_device;
    GFX::Renderer m_renderer;
    Random m_random;
};
