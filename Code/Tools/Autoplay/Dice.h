/// Random numbers for the players, who must leave the game's own sequence alone.
#pragma once

#include <random>

/// The engine's sequence is the same everywhere, which the library's distributions are not.
class Dice
{
public:
    explicit Dice(unsigned seed) : m_engine(seed) {}

    /// From 0 up to, but not including, `sides`.
    int Roll(int sides) { return static_cast<int>(m_engine() % sides); }

private:
    std::mt19937 m_engine;
};
