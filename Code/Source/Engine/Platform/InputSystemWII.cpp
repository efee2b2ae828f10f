/*
 * Polls the remotes and the pads on the ports, then lets the controllers turn the readings into
 * inputs. The first remote's status serves both its pad and the pointer. After ClearControllers, a
 * mask for each remote hides buttons that are still down until they have been seen up. ReadRemote
 * and GetRawButtons go past that mask and read the hardware directly.
 */
#include "Engine/Platform/InputSystemWII.h"

#include "Engine/Core/Singleton.h"

namespace
{
constexpr int kPointerChannel = 0;
}

InputSystem& InputSystem::GetInstance()
{
    return InputSystemWII::GetInstance();
}

InputSystemWII& InputSystemWII::GetInstance()
{
    return Immortal<InputSystemWII>();
}

std::optional<KPADStatus> InputSystemWII::ReadRemote(int channel)
{
    const EWPADResult probe = WPADProbe(channel);
    // Other results still count as a remote that can be read.
    if (probe == WPAD_RESULT_NO_REMOTE || probe == WPAD_RESULT_REFUSED)
        return std::nullopt;
    return KPADRead(channel);
}

std::uint32_t InputSystemWII::GetRawButtons()
{
    std::uint32_t buttons = 0;
    for (int channel = 0; channel < kWPADChannelCount; ++channel)
        if (const std::optional<KPADStatus> status = ReadRemote(channel))
            buttons |= status->held;
    return buttons;
}

bool InputSystemWII::Initialise()
{
    // Empties the list, so that a second call does not register the controllers twice.
    Terminate();
    PADInit();
    KPADInit();

    for (int channel = 0; channel < kWPADChannelCount; ++channel)
    {
        WPADSetConnectCallback(channel, InputCallback);
        m_remotePads[channel].SetKPADStatus(m_statuses[channel]);
        m_remotePads[channel].Initialise();
        // The order of registration fixes the indices that GetController documents: pads 0 to 3,
        // pointer 4, ports 5 to 8.
        AddController(m_remotePads[channel]);
    }

    m_pointer.SetChannel(kPointerChannel);
    m_pointer.SetKPADStatus(m_statuses[kPointerChannel]);
    m_pointer.Initialise();
    AddController(m_pointer);

    for (Pad_NGC& pad : m_portPads)
    {
        pad.Initialise();
        AddController(pad);
    }
    return true;
}

void InputSystemWII::Update(bool firstStepOfFrame)
{
    // Both polls come first, so that the controllers update from this step's readings.
    PollPorts();
    PollRemotes();
    InputSystem::Update(firstStepOfFrame);
}

void InputSystemWII::ClearControllers()
{
    m_pointer.Clear();
    m_statuses.fill({});
    // Marks every button as ignored; the next poll narrows this to those actually down.
    m_ignoredButtons.fill(~0u);
    // Runs the controllers on the blank statuses at once, without a poll that would fill them
    // again.
    InputSystem::Update(false);
}

void InputSystemWII::InputCallback(int channel, EWPADResult result)
{
    // Any other result leaves the connection as it was.
    if (result == WPAD_RESULT_OK || result == WPAD_RESULT_NO_REMOTE)
        GetInstance().m_remotePads[channel].SetConnected(result == WPAD_RESULT_OK);
}

void InputSystemWII::PollPorts()
{
    const std::array<PADStatus, kPADPortCount> statuses = PADRead();
    std::uint32_t emptyPorts = 0;
    for (int port = 0; port < kPADPortCount; ++port)
    {
        m_portPads[port].SetPadStatus(statuses[port]);
        if (statuses[port].error == PAD_RESULT_NO_PAD)
            emptyPorts |= PADGetPortBit(port);
    }
    // Resets the empty ports, so that a pad plugged in later is found.
    PADReset(emptyPorts);
}

void InputSystemWII::PollRemotes()
{
    for (int channel = 0; channel < kWPADChannelCount; ++channel)
    {
        KPADStatus& status = m_statuses[channel];
        std::uint32_t& ignored = m_ignoredButtons[channel];
        status = KPADRead(channel);
        // A bit stays ignored only while its button is down. With all bits set and 0x800 held, the
        // mask becomes 0x800 and the press is hidden; once a poll finds the button up, the mask is
        // 0 and the next press counts.
        ignored &= status.held;
        status.held &= ~ignored;
        status.pressed &= ~ignored;
    }
}
