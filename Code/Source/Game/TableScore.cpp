/*
 * Adds points to the total and to the bean's share together; a change that would reach zero clears
 * both.
 */
#include "Game/TableScore.h"

int TableScore::ModifyPoints(int points, bool alreadyMultiplied)
{
    const int change = alreadyMultiplied ? points : MultiplyPoints(points);
    if (m_points + change <= 0)
    {
        const int taken = m_points;
        m_points = 0;
        m_beanPoints = 0;
        return -taken;
    }
    m_points += change;
    m_beanPoints += change;
    return change;
}
