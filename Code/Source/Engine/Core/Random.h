/// The game's random numbers. Every Random draws from the same process-wide sequence.
#pragma once

class Random
{
public:
    /// Seeds the sequence with 0 unless it has been given a seed.
    Random();

    void SetSeed(int seed);

    /// From min up to, but not including, max; min when there is nothing between them.
    int GetInt(int min, int max);
    /// From min to max, both included.
    float GetFloat(float min, float max);
    bool GetBool();

private:
    static constexpr int kNeverSeeded = -1;

    static inline int m_iSeed = kNeverSeeded;
};
