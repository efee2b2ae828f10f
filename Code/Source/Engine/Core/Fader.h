/// The brightness level that screens drive up as they come and down as they go.
#pragma once

#include "Engine/Core/Singleton.h"
#include "Engine/Core/Timer.h"

#include <memory>

/// This console does not apply the level to the picture, so a fade never keeps a screen waiting.
class Fader : public Singleton<Fader>
{
public:
    static constexpr float kDark = -16.0f;
    static constexpr float kBright = 0.0f;

    explicit Fader(std::unique_ptr<Timer> timer = Timer::CreateTimer()) : m_timer(std::move(timer)) {}

    void FadeTo(float target);
    void FadeUp() { FadeTo(kBright); }
    void FadeDown() { FadeTo(kDark); }
    void Update();

    bool Busy() const { return false; }
    float GetLevel() const { return m_level; }

private:
    std::unique_ptr<Timer> m_timer;
    float m_level = kDark;
    float m_target = kBright;
    float m_rate = 0.0f;
};
