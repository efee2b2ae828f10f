/// One button or axis of a controller, with its edges.
#pragma once

/// An input is active while its value is above 0. Its device sets it once in a step, so an edge lasts one step.
class ControllerInput
{
public:
    /// The value of a button that is down.
    static constexpr int kButtonDown = 255;

    void SetRawValue(int value)
    {
        const bool wasHeld = IsHeld();
        m_value = value;
        m_pressed = IsHeld() && !wasHeld;
        m_released = wasHeld && !IsHeld();
    }

    void SetButton(bool down) { SetRawValue(down ? kButtonDown : 0); }

    bool IsPressed() const { return m_pressed; }
    bool IsHeld() const { return m_value > 0; }
    bool IsReleased() const { return m_released; }
    int GetValue() const { return m_value; }
    /// No device needs calibrating, so this is the value.
    int GetRawValue() const { return m_value; }

private:
    int m_value = 0;
    bool m_pressed = false;
    bool m_released = false;
};
