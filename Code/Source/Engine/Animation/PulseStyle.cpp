#include "Engine/Animation/PulseStyle.h"

#include "Engine/Core/Maths.h"

namespace
{
/// A radian more than a quarter turn, so a sine pulse sets out from near its low point, still falling.
constexpr float kSinePhase = 2.5707965f;
} // namespace

float GetPulseValue(EPulseStyle style, float lambda, float from, float to)
{
    if (style == PULSESTYLE_SINE)
        return Maths_Lerp(from, to, 0.5f * std::sin(2.0f * kPi * lambda - kSinePhase));
    return Maths_Lerp(from, to, 2.0f * (lambda <= 0.5f ? lambda : 1.0f - lambda));
}
