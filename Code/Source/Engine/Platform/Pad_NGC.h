/// A pad on one of the console's controller ports.
#pragma once

#include "Console/PAD.h"
#include "Engine/Input/Pad.h"

class Pad_NGC : public Pad
{
public:
    bool Initialise() override;
    /// While the port reports an error the inputs stay as they were.
    void Update() override;
    EPadState GetPadState() const override;

    void SetPadStatus(const PADStatus& status) { m_status = status; }

private:
    static constexpr int kInputCount = 32;

    std::array<ControllerInput, kInputCount> m_inputs;
    PADStatus m_status;
};
