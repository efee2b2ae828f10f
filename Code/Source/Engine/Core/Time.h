/// The game's unit of time: an unsigned count of milliseconds that wraps around.
#pragma once

#include <compare>
#include <cstdint>

class Time
{
public:
    constexpr Time() = default;
    constexpr explicit Time(std::uint32_t milliseconds) : m_milliseconds(milliseconds) {}

    constexpr std::uint32_t GetTime() const { return m_milliseconds; }
    constexpr void SetTime(std::uint32_t milliseconds) { m_milliseconds = milliseconds; }
    constexpr void SetTime(Time time) { *this = time; }

    constexpr float TimeInSecondsAsFloat() const { return static_cast<float>(m_milliseconds) * 0.001f; }
    constexpr int TimeInSecondsAsInt() const { return static_cast<int>(TimeInSecondsAsFloat()); }

    /// Steps a countdown, which stops at 0. True when it has run out.
    constexpr bool CountDown(Time step)
    {
        *this = step < *this ? *this - step : Time();
        return m_milliseconds == 0;
    }

    constexpr Time operator+(Time other) const { return Time(m_milliseconds + other.m_milliseconds); }
    constexpr Time operator-(Time other) const { return Time(m_milliseconds - other.m_milliseconds); }
    constexpr Time operator*(Time other) const { return Time(m_milliseconds * other.m_milliseconds); }
    constexpr Time& operator+=(Time other) { return *this = *this + other; }
    constexpr Time& operator-=(Time other) { return *this = *this - other; }
    // NOLINTNEXTLINE(modernize-use-nullptr): the check mistakes the 0 in the generated comparison for a pointer.
    constexpr auto operator<=>(const Time&) const = default;

private:
    std::uint32_t m_milliseconds = 0;
};

/// A duration that animations and effects never count down.
inline constexpr Time kInfiniteTime{0xFFFFFFFF};
