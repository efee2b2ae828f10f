/// A two-pole state-variable filter, which stays stable while its frequency is swept.
#pragma once

#include "Tools/DiscBuilder/Audio/Wave.h"

#include <numbers>

namespace Disc
{
class Filter
{
public:
    /// The sharpest corner that has no peak.
    static constexpr double kFlat = 1.0 / std::numbers::sqrt2;

    struct Outputs
    {
        double low;
        double band;
        double high;
    };

    Filter(double hertz, double q) : m_damping(1.0 / q) { SetFrequency(hertz); }

    void SetFrequency(double hertz);
    Outputs Step(double input);

private:
    double m_damping;
    double m_gain = 0.0;
    double m_scale = 0.0;
    double m_bandState = 0.0;
    double m_lowState = 0.0;
};

void LowPass(std::span<float> wave, double hertz);
void HighPass(std::span<float> wave, double hertz);
} // namespace Disc
