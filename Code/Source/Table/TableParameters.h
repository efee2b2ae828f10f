/// The targets of one table, as its parameters file gives them.
#pragma once

#include "Engine/Core/Time.h"

class TableParameters
{
public:
    void SetTableTime(Time time) { m_tableTime = time; }
    Time GetTableTime() const { return m_tableTime; }

    /// The number of cups to fill.
    void SetTableCupFillWinAmount(int cups) { m_cupFillWinAmount = cups; }
    int GetTableCupFillWinAmount() const { return m_cupFillWinAmount; }

    void SetScoreNeeded(int score) { m_scoreNeeded = score; }
    int GetScoreNeeded() const { return m_scoreNeeded; }

private:
    Time m_tableTime;
    int m_cupFillWinAmount = 0;
    int m_scoreNeeded = 0;
};
