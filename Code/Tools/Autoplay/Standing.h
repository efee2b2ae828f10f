/// How a turn at a table stands between two shots: what is still to be done, and the beans to do it with.
#pragma once

#include "Engine/Core/FArray.h"
#include "Game/BeanType.h"
#include "Table/Objects/Hopper.h"

class Table;

struct Standing
{
    /// Of the cups and of the mixers, each in the table's order, no more than these are considered.
    static constexpr int kMaxCups = 4;
    static constexpr int kMaxMixers = 8;

    struct Cup
    {
        ECupHolderBeanType colour = CUPBEANTYPE_RAINBOW;
        int beansMissing = 0;
    };

    struct Mixer
    {
        static constexpr int kBeansGiven = 3;

        /// BEANTYPE_NONE for a side that has had its bean.
        std::array<EBeanType, 2> inputs{};
        EBeanType output = BEANTYPE_NONE;

        bool IsSpent() const { return inputs[0] == BEANTYPE_NONE && inputs[1] == BEANTYPE_NONE; }
    };

    static Standing Of(const Table& table);

    /// Puts a bean on the cannon, ahead of the others.
    void Load(EBeanType bean);

    /// In the order of firing.
    FArray<EBeanType, Hopper::kMaxBeans> hopper;
    FArray<Cup, kMaxCups> cups;
    FArray<Mixer, kMaxMixers> mixers;
    int cupsToFill = 0;
    int lettersLeft = 0;
    /// What it takes to break every peg and block that can be broken.
    int hitsLeft = 0;

    int points = 0;
    int beansUsed = 0;
    int beansLost = 0;
    Time time;
};
