/*
 * Presents the held buttons of a remote as a button pad. The pad keeps only the address of its
 * sample, so SetKPADStatus must come before the first Update, and the sample must outlive the pad.
 * The connected flag is set separately and GetPadState consults it before the sample's error code.
 */
#include "Engine/Platform/Pad_WII.h"

#include "Engine/Platform/ControllerWiring.h"

namespace
{
/// No button drives the spare inputs, so their actions never fire on this device.
enum EInput : int
{
    INPUT_SPARE_0 = 0,
    INPUT_LEFT = 1,
    INPUT_RIGHT = 2,
    INPUT_UP = 3,
    INPUT_DOWN = 4,
    INPUT_A = 5,
    INPUT_B = 6,
    INPUT_SPARE_7 = 7,
    INPUT_TWO = 9,
    INPUT_SPARE_10 = 10
};

constexpr ButtonWire kButtons[] = {{INPUT_LEFT, WPAD_LEFT}, {INPUT_RIGHT, WPAD_RIGHT}, {INPUT_UP, WPAD_UP},
                                   {INPUT_DOWN, WPAD_DOWN}, {INPUT_A, WPAD_A},         {INPUT_B, WPAD_B},
                                   {INPUT_TWO, WPAD_TWO}};

// First action, last action, input: the run from ACTIONTYPE_FIRE_1 to ACTIONTYPE_FIRE_4 follows
// INPUT_A.
constexpr ActionMapRow s_ActionMap[] = {
    {ACTIONTYPE_MENU_UP, ACTIONTYPE_MENU_SELECT, INPUT_SPARE_0},
    {ACTIONTYPE_START, ACTIONTYPE_START, INPUT_A},
    {ACTIONTYPE_MENU_BACK, ACTIONTYPE_PAUSE, INPUT_SPARE_7},
    {ACTIONTYPE_SWAP_BEAN_1, ACTIONTYPE_SWAP_BEAN_4, INPUT_B},
    {ACTIONTYPE_TURN_LEFT, ACTIONTYPE_TURN_LEFT, INPUT_LEFT},
    {ACTIONTYPE_CAMERA_UP, ACTIONTYPE_CAMERA_UP, INPUT_UP},
    {ACTIONTYPE_CAMERA_DOWN, ACTIONTYPE_CAMERA_DOWN, INPUT_DOWN},
    {ACTIONTYPE_TURN_RIGHT, ACTIONTYPE_TURN_RIGHT, INPUT_RIGHT},
    {23, 23, INPUT_B},
    {ACTIONTYPE_FIRE_1, ACTIONTYPE_FIRE_4, INPUT_A},
    {31, 35, INPUT_SPARE_7},
    {40, 47, INPUT_SPARE_7},
    {48, 48, INPUT_SPARE_10},
    {49, 57, INPUT_SPARE_7},
    {58, 58, INPUT_B},
    {59, 61, INPUT_TWO},
};
} // namespace

bool Pad_WII::Initialise()
{
    Pad::Initialise();
    WireController(*this, m_inputs, s_ActionMap);
    return true;
}

void Pad_WII::Update()
{
    if (m_status->HasButtons())
        SetButtonInputs(m_inputs, kButtons, m_status->held);
}

EPadState Pad_WII::GetPadState() const
{
    // Tested before m_status is followed, so a pad marked as absent needs no sample, and an old
    // one cannot make it look ready.
    if (!m_connected)
        return PADSTATE_NOT_CONNECTED;
    switch (m_status->error)
    {
    case WPAD_RESULT_OK:
        return PADSTATE_READY;
    // The sample may report a missing remote while the flag is still set. Both give the same
    // state.
    case WPAD_RESULT_NO_REMOTE:
        return PADSTATE_NOT_CONNECTED;
    case WPAD_RESULT_BUSY:
        return PADSTATE_BUSY;
    case WPAD_RESULT_TRANSFER_FAILED:
    case WPAD_RESULT_BAD_SAMPLE:
    case WPAD_RESULT_REFUSED:
    case WPAD_RESULT_DAMAGED_SAMPLE:
        return PADSTATE_TRANSFER_ERROR;
    }
    return PADSTATE_OTHER_ERROR;
}
