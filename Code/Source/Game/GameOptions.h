/// The player's settings, which are saved along with the profiles.
#pragma once

#include "Engine/Text/Language.h"

#include <array>
#include <cstdint>

/// The languages that the game loads and offers, in the order of their numbers.
inline constexpr std::array kGameLanguages = {LANGUAGES_ENGLISH, LANGUAGES_FRENCH, LANGUAGES_ITALIAN, LANGUAGES_GERMAN,
                                              LANGUAGES_SPANISH};

struct GameOptions
{
    /// From 0 to 1.
    float sfxVolume = 1.0f;
    float musicVolume = 0.6f;
    /// Means nothing to the game, but is carried from the save file back into it.
    std::uint8_t flag = 0;
    ELanguages language = LANGUAGES_ENGLISH;

    bool operator==(const GameOptions&) const = default;
};
