/// How many shots it will take to fill a table's cups with the beans in hand, its wheels and its mixers.
#pragma once

#include "Game/BeanType.h"

#include <bitset>

struct Standing;

using Colours = std::bitset<kNumBeanColours>;

/// Supposes that every shot goes where it should. A bean that cannot be had counts for many shots.
float EstimateShotsToFillCups(const Standing& standing, Colours wheels);
