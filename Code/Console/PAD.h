/// The pads on the console's four controller ports.
#pragma once

#include <array>
#include <cstdint>

inline constexpr int kPADPortCount = 4;

inline constexpr std::uint16_t PAD_LEFT = 0x0001;
inline constexpr std::uint16_t PAD_RIGHT = 0x0002;
inline constexpr std::uint16_t PAD_DOWN = 0x0004;
inline constexpr std::uint16_t PAD_UP = 0x0008;
inline constexpr std::uint16_t PAD_Z = 0x0010;
inline constexpr std::uint16_t PAD_A = 0x0100;
inline constexpr std::uint16_t PAD_B = 0x0200;
inline constexpr std::uint16_t PAD_X = 0x0400;
inline constexpr std::uint16_t PAD_Y = 0x0800;

enum EPADResult : int
{
    PAD_RESULT_OK = 0,
    PAD_RESULT_NO_PAD = -1,
    PAD_RESULT_NOT_READY = -2,
    PAD_RESULT_TRANSFER_FAILED = -3
};

struct PADStatus
{
    std::uint16_t buttons = 0;
    std::int8_t stickX = 0;
    std::int8_t stickY = 0;
    EPADResult error = PAD_RESULT_NO_PAD;
};

/// The port's bit in the mask of PADReset.
constexpr std::uint32_t PADGetPortBit(int port)
{
    return 0x8000'0000u >> port;
}

void PADInit();
/// A port that is found empty is not looked at again until it is reset.
std::array<PADStatus, kPADPortCount> PADRead();
void PADReset(std::uint32_t ports);
