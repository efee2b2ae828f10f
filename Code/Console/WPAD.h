/// The console's remotes: their buttons and their connection.
#pragma once

#include <cstdint>

inline constexpr int kWPADChannelCount = 4;

inline constexpr std::uint32_t WPAD_LEFT = 0x0001;
inline constexpr std::uint32_t WPAD_RIGHT = 0x0002;
inline constexpr std::uint32_t WPAD_DOWN = 0x0004;
inline constexpr std::uint32_t WPAD_UP = 0x0008;
inline constexpr std::uint32_t WPAD_PLUS = 0x0010;
inline constexpr std::uint32_t WPAD_TWO = 0x0100;
inline constexpr std::uint32_t WPAD_ONE = 0x0200;
inline constexpr std::uint32_t WPAD_B = 0x0400;
inline constexpr std::uint32_t WPAD_A = 0x0800;
inline constexpr std::uint32_t WPAD_MINUS = 0x1000;
inline constexpr std::uint32_t WPAD_HOME = 0x8000;

enum EWPADResult : int
{
    WPAD_RESULT_OK = 0,
    WPAD_RESULT_NO_REMOTE = -1,
    WPAD_RESULT_BUSY = -2,
    WPAD_RESULT_TRANSFER_FAILED = -3,
    WPAD_RESULT_BAD_SAMPLE = -4,
    WPAD_RESULT_REFUSED = -5,
    WPAD_RESULT_DAMAGED_SAMPLE = -7
};

/// Told WPAD_RESULT_OK when the remote connects, or is found connected, and WPAD_RESULT_NO_REMOTE when it goes.
using WPADConnectCallback = void (*)(int channel, EWPADResult result);

void WPADSetConnectCallback(int channel, WPADConnectCallback callback);
EWPADResult WPADProbe(int channel);
