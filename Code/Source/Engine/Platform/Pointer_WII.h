/// A remote's pointer and buttons.
#pragma once

#include "Console/KPAD.h"
#include "Engine/Input/ControllerPointer.h"

class Pointer_WII : public ControllerPointer
{
public:
    /// Set the channel first.
    bool Initialise() override;
    void Update() override;
    void Clear() { ClearInputs(); }

    void SetChannel(int channel) { m_channel = channel; }
    /// The channel's latest sample, which the input system keeps up to date.
    void SetKPADStatus(const KPADStatus& status) { m_status = &status; }

private:
    static constexpr int kInputCount = 15;

    void UpdatePosition();

    std::array<ControllerInput, kInputCount> m_inputs;
    const KPADStatus* m_status = nullptr;
    int m_channel = 0;
    float m_lastX = 0.0f;
    float m_lastY = 0.0f;
};
