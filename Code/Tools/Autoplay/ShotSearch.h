/// Chooses the next shot, by foreseeing many and judging each.
#pragma once

#include "Tools/Autoplay/Autoplayer.h"
#include "Tools/Autoplay/Shot.h"

class Table;

struct SearchSettings
{
    Ambition ambition = Ambition::Gold;
    /// How many shots are tried; several times as many while none of them gets anywhere.
    int breadth = 0;
    /// As the Judge takes it.
    float thrift = 1.0f;
    unsigned seed = 0;
};

/// The cannon must be ready to fire.
Shot FindShot(const Table& table, const SearchSettings& settings);
