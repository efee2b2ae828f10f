/*
 * Feeds a remote's buttons and its pointing position into one set of inputs. Buttons and position
 * are taken from the same sample but checked separately, so either can be refreshed while the
 * other keeps its last value. The sample is held by address: SetKPADStatus must come before the
 * first Update, and the sample must stay alive.
 */
#include "Engine/Platform/Pointer_WII.h"

#include "Engine/Core/Maths.h"
#include "Engine/Platform/ControllerWiring.h"

#include <utility>

namespace
{
constexpr float kHalfScreenWidth = 400.0f;
constexpr float kHalfScreenHeight = 300.0f;

/// No button drives the spare input, so its actions never fire on this device.
enum EInput : int
{
    INPUT_X = 0,
    INPUT_Y = 1,
    INPUT_A = 4,
    INPUT_B = 5,
    INPUT_LEFT = 6,
    INPUT_RIGHT = 7,
    INPUT_HOME = 8,
    INPUT_UP = 9,
    INPUT_DOWN = 10,
    INPUT_MINUS = 11,
    INPUT_PLUS = 12,
    INPUT_ONE = 13,
    // The highest index in m_inputs, which has 15 entries. A larger one needs a larger
    // kInputCount.
    INPUT_SPARE = 14
};

constexpr ButtonWire kButtons[] = {{INPUT_A, WPAD_A},         {INPUT_B, WPAD_B},         {INPUT_LEFT, WPAD_LEFT},
                                   {INPUT_RIGHT, WPAD_RIGHT}, {INPUT_HOME, WPAD_HOME},   {INPUT_UP, WPAD_UP},
                                   {INPUT_DOWN, WPAD_DOWN},   {INPUT_MINUS, WPAD_MINUS}, {INPUT_PLUS, WPAD_PLUS},
                                   {INPUT_ONE, WPAD_ONE}};

// First action, last action, input. INPUT_X and INPUT_Y carry positions, the others buttons.
constexpr ActionMapRow s_ActionMap[] = {
    {ACTIONTYPE_MENU_UP, ACTIONTYPE_MENU_UP, INPUT_UP},
    {ACTIONTYPE_MENU_DOWN, ACTIONTYPE_MENU_DOWN, INPUT_DOWN},
    {ACTIONTYPE_MENU_SELECT, ACTIONTYPE_START, INPUT_A},
    {ACTIONTYPE_PAUSE, ACTIONTYPE_PAUSE, INPUT_MINUS},
    {ACTIONTYPE_CENTRE_CANNON_1, ACTIONTYPE_CENTRE_CANNON_2, INPUT_ONE},
    {ACTIONTYPE_SWAP_BEAN_1, ACTIONTYPE_SWAP_BEAN_4, INPUT_B},
    {ACTIONTYPE_TURN_LEFT, 15, INPUT_SPARE},
    {ACTIONTYPE_AIM_X, ACTIONTYPE_AIM_X, INPUT_X},
    {ACTIONTYPE_CAMERA_UP, ACTIONTYPE_CAMERA_UP, INPUT_UP},
    {ACTIONTYPE_CAMERA_DOWN, ACTIONTYPE_CAMERA_DOWN, INPUT_DOWN},
    {ACTIONTYPE_TURN_RIGHT, 22, INPUT_SPARE},
    {ACTIONTYPE_FIRE_1, ACTIONTYPE_FIRE_4, INPUT_A},
    {ACTIONTYPE_CANCEL_SHOT, ACTIONTYPE_CANCEL_SHOT, INPUT_PLUS},
    {ACTIONTYPE_CANCEL_SHOT_PAIR_1, 32, INPUT_SPARE},
    {ACTIONTYPE_POINTER_SELECT, 37, INPUT_A},
    {ACTIONTYPE_POINTER_X, ACTIONTYPE_POINTER_X, INPUT_X},
    {ACTIONTYPE_POINTER_Y, ACTIONTYPE_POINTER_Y, INPUT_Y},
    {58, 60, INPUT_SPARE},
    {61, 61, INPUT_ONE, INPUT_X},
};
} // namespace

bool Pointer_WII::Initialise()
{
    ControllerPointer::Initialise();
    WireController(*this, m_inputs, s_ActionMap);
    // The channel is read only here, so a later SetChannel does not enable pointing on the new
    // one.
    KPADEnableDPD(m_channel);
    return true;
}

void Pointer_WII::Update()
{
    if (m_status->HasButtons())
        SetButtonInputs(m_inputs, kButtons, m_status->held);
    if (m_status->HasPointer())
        UpdatePosition();
}

/// The mean of two samples steadies the hand.
void Pointer_WII::UpdatePosition()
{
    // std::exchange hands back the previous sample while storing the new one. The stored values
    // start at 0, the centre, which therefore weighs on the first mean.
    const float x = (m_status->x + std::exchange(m_lastX, m_status->x)) / 2.0f;
    const float y = (m_status->y + std::exchange(m_lastY, m_status->y)) / 2.0f;
    // Maps -1 to 0 and 1 to 800. Samples of 0.25 and 0.75 have the mean 0.5 and give 600.
    m_inputs[INPUT_X].SetRawValue(Maths_ToInt(kHalfScreenWidth * x + kHalfScreenWidth));
    // The sign is turned because screen y grows downwards: 0.5 gives 150, above the middle at 300.
    m_inputs[INPUT_Y].SetRawValue(Maths_ToInt(kHalfScreenHeight * -y + kHalfScreenHeight));
}
