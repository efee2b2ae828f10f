/// One player's points in the current attempt at a table.
#pragma once

class TableScore
{
public:
    void Reset() { *this = {}; }
    void ResetBeanScore() { m_beanPoints = 0; }

    int MultiplyPoints(int points) const { return points * (m_multiplier + 1); }
    /// The score never drops below zero. Returns the change that was really made.
    int ModifyPoints(int points, bool alreadyMultiplied);

    int GetPoints() const { return m_points; }
    /// The share of the bean that was launched last.
    int GetBeanPoints() const { return m_beanPoints; }

private:
    int m_multiplier = 0;
    int m_points = 0;
    int m_beanPoints = 0;
};
