/*
 * Runs the game's screens without a player, by feeding scripted values to a pad and a pointer and
 * stepping the whole machine. Input is set first and takes effect in the next step, which updates,
 * then renders. The helpers for clicks and button presses are built on this, and let the screen
 * settle before the test looks at it. Language files with predictable wording stand in for the
 * game's texts.
 */
#include "Tests/Support/ScreenTest.h"

#include "Engine/Animation/AnimationSystem.h"
#include "Engine/Effects/EffectManager.h"
#include "Engine/Input/InputSystem.h"
#include "Tests/Support/BlankTexture.h"

namespace
{
constexpr Time kStep{15};
// 80 steps of 15 ms let 1.2 seconds pass.
constexpr int kSettleSteps = 80;
constexpr int kBeanWidth = 90;
constexpr int kIconSize = 44;

// Gives the wording of these texts the number placeholders that go with the values to be filled
// in.
const wchar_t* GetConversions(ELanguageStrings id)
{
    switch (id)
    {
    case TEXT_LETTERS_BEAN_LIMIT:
    case TEXT_DESTROYITEMS_BEAN_LIMIT:
    case TEXT_AMOUNT_GRABBED:
        return L" %d";
    case TEXT_MEDAL_BEAN_RANGE:
    case TEXT_GRABBED_OF_TOTAL:
        return L" %d %d";
    default:
        return L"";
    }
}
} // namespace

ScriptedController::ScriptedController(EControllerType type)
{
    Initialise(type);
    // The controller is given the address of each input, so the inputs must stay where they are
    // while it is in use.
    for (int action = 0; action < ACTIONTYPE_COUNT; ++action)
        SetAction(action, &m_inputs[action], nullptr);
}

void ScriptedController::Update()
{
    for (int action = 0; action < ACTIONTYPE_COUNT; ++action)
        m_inputs[action].SetRawValue(m_values[action]);
}

ScreenTest::ScreenTest()
{
    InputSystem::GetInstance().AddController(m_pad);
    InputSystem::GetInstance().AddController(m_pointer);
    PointAt(kNowhere);
    LoadLanguages();
    m_manager.Initialise();

    // The textures whose sizes are hot spots.
    for (const char* id : {"BEANBUTTON_RED", "BEANBUTTON_GREEN", "BEANBUTTON_ORANGE"})
        AddBlankTexture(id, kBeanWidth, kIconSize);
    for (const char* id : {"MEDAL_LOCKED", "MEDAL_COMBO", "MEDAL_GOLD", "LANGUAGE_BUTTONLEFT", "LANGUAGE_BUTTONRIGHT"})
        AddBlankTexture(id, kIconSize, kIconSize);
}

void ScreenTest::Start(EGameState first)
{
    m_machine.Initialise(first, Time(), m_random);
    Settle();
}

void ScreenTest::GoTo(EGameState state)
{
    // The machine does not leave the current state for a change that is asked for between steps.
    m_machine.GetGameState(GetState()).Leave();
    m_machine.SetNextState(state);
    Settle();
}

void ScreenTest::Step(int steps)
{
    for (int step = 0; step < steps; ++step)
    {
        m_device.PreUpdate();
        m_pad.Update();
        m_pointer.Update();
        EffectManager::GetInstance().Update(kStep);
        AnimationSystem::GetInstance().Update(kStep);
        m_machine.Update(kStep);
        m_renderer.BeginScene();
        m_machine.Render(m_renderer);
        m_device.PostUpdate();
    }
}

void ScreenTest::Settle()
{
    Step(kSettleSteps);
}

void ScreenTest::PointAt(Spot spot)
{
    m_pointer.Set(ACTIONTYPE_POINTER_X, spot.x);
    m_pointer.Set(ACTIONTYPE_POINTER_Y, spot.y);
}

void ScreenTest::Click(Spot spot)
{
    // The button is down for one step and up for the next. The pointer then moves away, so that it
    // does not rest on whatever appears there.
    PointAt(spot);
    m_pointer.Set(ACTIONTYPE_POINTER_SELECT, ControllerInput::kButtonDown);
    Step();
    m_pointer.Set(ACTIONTYPE_POINTER_SELECT, 0);
    Step();
    PointAt(kNowhere);
    Settle();
}

void ScreenTest::Tap(EActionType button)
{
    m_pad.Set(button, ControllerInput::kButtonDown);
    Step();
    // The step with the button up makes two taps of the same button in a row count as two presses.
    m_pad.Set(button, 0);
    Step();
}

void ScreenTest::Press(std::initializer_list<EActionType> buttons)
{
    // The buttons follow each other without a pause, and the screen settles just once, after the
    // last.
    for (const EActionType button : buttons)
        Tap(button);
    Settle();
}

int ScreenTest::GetHighlightedIndex() const
{
    const auto& screen = dynamic_cast<const GameStateFrontEndBase&>(m_machine.GetGameState(GetState()));
    return screen.GetCurrentMenu()->GetHighlightedIndex();
}

std::wstring ScreenTest::GetWording(ELanguageStrings id, ELanguages language)
{
    // Text 49 in language 1 reads "text 49 in 1", which names both the text and the language on
    // the screen.
    return L"text " + std::to_wstring(id) + L" in " + std::to_wstring(language) + GetConversions(id);
}

void ScreenTest::LoadLanguages()
{
    // Indexed by language, so the order must match the language numbers.
    const std::array names = {"English", "French", "Italian", "German", "Spanish"};
    for (const ELanguages language : kGameLanguages)
    {
        std::vector<std::uint8_t> file;
        for (int id = 0; id < TEXT_NONE; ++id)
        {
            // Each letter becomes two bytes, the low one first. The high byte can be 0 because the
            // wording is plain ASCII, and the zero at the end separates one text from the next.
            for (const wchar_t unit : GetWording(static_cast<ELanguageStrings>(id), language) + L'\0')
                file.insert(file.end(), {static_cast<std::uint8_t>(unit), 0});
        }
        AddDiscFile(std::string("Data\\Lang\\") + names[language] + ".txt", file);
    }
    // The files must be on the disc before they are loaded.
    Language::GetInstance().Initialise();
    Language::GetInstance().LoadLanguages(kGameLanguages);
    Language::GetInstance().SetLanguage(LANGUAGES_ENGLISH);
}
