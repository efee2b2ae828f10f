/// Says how far a standing is from what the player is after.
#pragma once

#include "Game/GameEnums.h"
#include "Table/TableParameters.h"
#include "Tools/Autoplay/Autoplayer.h"
#include "Tools/Autoplay/CupPlan.h"
#include "Tools/Autoplay/Standing.h"

class Judge
{
public:
    /// For the next shot at that table. At a `thrift` above 1 beans count for more than usual, and time for less.
    Judge(const Table& table, EGameMode mode, Ambition ambition, float thrift);

    /// Roughly the number of good shots that are still needed, so less is better.
    float GetCost(const Standing& standing) const;
    /// Whether a shot that leads to this cost is worth taking without a longer search.
    bool IsProgress(float cost) const;

private:
    bool HasReachedGoal(const Standing& standing) const;
    float GetCostOfLosing(const Standing& standing) const;
    float GetCostInCupMode(const Standing& standing) const;
    float GetCostInTimedMode(const Standing& standing) const;
    int GetPointsShort(const Standing& standing) const;
    float GetWorkLeft(const Standing& standing) const;

    EGameMode m_mode;
    Ambition m_ambition;
    float m_thrift;
    TableParameters m_targets;
    Colours m_wheels;
    Standing m_start;
};
