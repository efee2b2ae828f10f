/// The console's input system: four remotes, the first one's pointer, and the pads on the four controller ports.
#pragma once

#include "Engine/Input/InputSystem.h"
#include "Engine/Platform/Pad_NGC.h"
#include "Engine/Platform/Pad_WII.h"
#include "Engine/Platform/Pointer_WII.h"

#include <optional>
#include <span>

class InputSystemWII : public InputSystem
{
public:
    static InputSystemWII& GetInstance();

    /// Reads a remote directly, past the controllers. Nothing if it is not there.
    static std::optional<KPADStatus> ReadRemote(int channel);
    /// The buttons that are held on any remote, read directly.
    static std::uint32_t GetRawButtons();

    bool Initialise() override;
    void Update(bool firstStepOfFrame) override;

    /// Lets go of everything. A button that is still down does nothing until it has been pressed again.
    void ClearControllers();
    std::span<const Pad_WII> GetWIIPads() const { return m_remotePads; }

private:
    static void InputCallback(int channel, EWPADResult result);

    void PollPorts();
    void PollRemotes();

    std::array<KPADStatus, kWPADChannelCount> m_statuses;
    std::array<std::uint32_t, kWPADChannelCount> m_ignoredButtons{};
    std::array<Pad_WII, kWPADChannelCount> m_remotePads;
    Pointer_WII m_pointer;
    std::array<Pad_NGC, kPADPortCount> m_portPads;
};
