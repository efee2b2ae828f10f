/*
 * Turns the sample of one controller port into engine inputs. Initialise joins the inputs to the
 * actions through the tables below. After that, SetPadStatus has to store a fresh sample before
 * each Update, which treats the stick as more buttons and sets the inputs from the combined bits.
 * GetPadState reads the error code of the same stored sample.
 */
#include "Engine/Platform/Pad_NGC.h"

#include "Engine/Platform/ControllerWiring.h"

namespace
{
constexpr int kStickDeadZone = 20;

/// No button drives the spare inputs, so their actions never fire on this device.
enum EInput : int
{
    // Counting starts at 0, so the number in a spare input's name is its value. An input inserted
    // above them would break that.
    INPUT_LEFT,
    INPUT_RIGHT,
    INPUT_UP,
    INPUT_DOWN,
    INPUT_A,
    INPUT_B,
    INPUT_X,
    INPUT_Y,
    INPUT_Z,
    INPUT_SPARE_9,
    INPUT_SPARE_10,
    INPUT_SPARE_11
};

constexpr ButtonWire kButtons[] = {{INPUT_LEFT, PAD_LEFT}, {INPUT_RIGHT, PAD_RIGHT}, {INPUT_UP, PAD_UP},
                                   {INPUT_DOWN, PAD_DOWN}, {INPUT_A, PAD_A},         {INPUT_B, PAD_B},
                                   {INPUT_X, PAD_X},       {INPUT_Y, PAD_Y},         {INPUT_Z, PAD_Z}};

// A row gives the first action, the last action and the input that drives that run: everything
// from 48 to 61 hangs on INPUT_LEFT. One input may serve several rows, as INPUT_A does for menu
// selection and 44.
constexpr ActionMapRow s_ActionMap[] = {
    {ACTIONTYPE_MENU_UP, ACTIONTYPE_MENU_UP, INPUT_UP},
    {ACTIONTYPE_MENU_DOWN, ACTIONTYPE_MENU_DOWN, INPUT_DOWN},
    {ACTIONTYPE_MENU_LEFT, ACTIONTYPE_MENU_LEFT, INPUT_LEFT},
    {ACTIONTYPE_MENU_RIGHT, ACTIONTYPE_MENU_RIGHT, INPUT_RIGHT},
    {ACTIONTYPE_MENU_SELECT, ACTIONTYPE_MENU_SELECT, INPUT_A},
    {ACTIONTYPE_START, ACTIONTYPE_MENU_BACK, INPUT_SPARE_11},
    {ACTIONTYPE_PAUSE, ACTIONTYPE_PAUSE, INPUT_X},
    {ACTIONTYPE_CENTRE_CANNON_1, ACTIONTYPE_CENTRE_CANNON_1, INPUT_LEFT},
    {ACTIONTYPE_SWAP_BEAN_3, ACTIONTYPE_SWAP_BEAN_3, INPUT_UP},
    {ACTIONTYPE_SWAP_BEAN_4, ACTIONTYPE_SWAP_BEAN_4, INPUT_DOWN},
    {ACTIONTYPE_TURN_LEFT, ACTIONTYPE_TURN_LEFT, INPUT_RIGHT},
    {15, 15, INPUT_B},
    {ACTIONTYPE_AIM_X, ACTIONTYPE_AIM_X, INPUT_A},
    {17, 17, INPUT_SPARE_9},
    {ACTIONTYPE_CAMERA_UP, ACTIONTYPE_CAMERA_UP, INPUT_SPARE_10},
    {ACTIONTYPE_CAMERA_DOWN, ACTIONTYPE_CAMERA_DOWN, INPUT_SPARE_11},
    {20, 20, INPUT_SPARE_9},
    {ACTIONTYPE_TURN_RIGHT, ACTIONTYPE_TURN_RIGHT, INPUT_SPARE_10},
    {ACTIONTYPE_FIRE_3, 43, INPUT_SPARE_11},
    {44, 44, INPUT_A},
    {45, 45, INPUT_B},
    {46, 46, INPUT_A},
    {47, 47, INPUT_B},
    {48, 61, INPUT_LEFT},
};

/// The stick works the same inputs as the cross.
std::uint32_t GetStickButtons(const PADStatus& status)
{
    // The dead zone's edge is still at rest: a stickX of 20 gives nothing, 21 gives PAD_RIGHT. The
    // axes are tested apart, so -30, 30 gives left and up together.
    return (status.stickX < -kStickDeadZone ? PAD_LEFT : 0) | (status.stickX > kStickDeadZone ? PAD_RIGHT : 0) |
           (status.stickY > kStickDeadZone ? PAD_UP : 0) | (status.stickY < -kStickDeadZone ? PAD_DOWN : 0);
}
} // namespace

bool Pad_NGC::Initialise()
{
    Pad::Initialise();
    WireController(*this, m_inputs, s_ActionMap);
    return true;
}

void Pad_NGC::Update()
{
    // The bits are joined with OR, so a direction is let go of only when both the cross and the
    // stick have left it.
    if (m_status.error == PAD_RESULT_OK)
        SetButtonInputs(m_inputs, kButtons, m_status.buttons | GetStickButtons(m_status));
}

EPadState Pad_NGC::GetPadState() const
{
    switch (m_status.error)
    {
    case PAD_RESULT_OK:
        return PADSTATE_READY;
    case PAD_RESULT_NO_PAD:
        return PADSTATE_NOT_CONNECTED;
    case PAD_RESULT_NOT_READY:
        return PADSTATE_BUSY;
    case PAD_RESULT_TRANSFER_FAILED:
        return PADSTATE_TRANSFER_ERROR;
    }
    // Reached by an error code that has no case above.
    return PADSTATE_OTHER_ERROR;
}
