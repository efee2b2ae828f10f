/// A remote read as a button pad.
#pragma once

#include "Console/KPAD.h"
#include "Engine/Input/Pad.h"

class Pad_WII : public Pad
{
public:
    bool Initialise() override;
    /// After a bad sample the inputs stay as they were.
    void Update() override;
    EPadState GetPadState() const override;

    void SetConnected(bool connected) { m_connected = connected; }
    bool IsConnected() const { return m_connected; }
    /// The channel's latest sample, which the input system keeps up to date.
    void SetKPADStatus(const KPADStatus& status) { m_status = &status; }
    const KPADStatus& GetKPADStatus() const { return *m_status; }

private:
    static constexpr int kInputCount = 32;

    std::array<ControllerInput, kInputCount> m_inputs;
    const KPADStatus* m_status = nullptr;
    bool m_connected = false;
};
