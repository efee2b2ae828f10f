#include "Tools/Autoplay/Judge.h"

#include "Play/Medals.h"
#include "Play/TableReferee.h"
#include "Table/Objects/GameObjectChangerWheel.h"
#include "Table/Physics/HitRules.h"
#include "Table/Table.h"

#include <algorithm>

namespace
{
constexpr float kTriumph = -1000.0f;
constexpr float kRuin = 1000.0f;
constexpr float kLeastProgress = 0.4f;

// What things are worth in the cup modes, in shots.
constexpr float kLetterCost = 1.2f;
constexpr float kPointShortCost = 1.0f / 12000.0f;
constexpr float kSpareBeanWorth = 0.15f;
constexpr float kSecondCost = 0.005f;
/// Where nothing else can be reached, breaking pieces opens the way, and points bring out late letters.
constexpr float kHitLeftCost = 0.01f;
constexpr float kPointWorth = 1.0f / 400000.0f;

constexpr float kHitsPerShot = 5.0f;
/// The pause before a new bean is on the cannon, which a bean that is caught does not cause.
constexpr float kReloadSeconds = 0.8f;
} // namespace

Judge::Judge(const Table& table, EGameMode mode, Ambition ambition, float thrift)
    : m_mode(mode), m_ambition(ambition), m_thrift(thrift), m_targets(table.GetTableParameters()),
      m_start(Standing::Of(table))
{
    for (const GameObjectChangerWheel& wheel : table.ObjectsOfKind<GameObjectChangerWheel>())
        m_wheels[wheel.GetBeanOutColour()] = true;
}

float Judge::GetCost(const Standing& standing) const
{
    if (m_ambition == Ambition::Lose)
        return GetCostOfLosing(standing);
    if (standing.hopper.IsEmpty() && !HasReachedGoal(standing))
        return kRuin;
    return IsCupMode(m_mode) ? GetCostInCupMode(standing) : GetCostInTimedMode(standing);
}

bool Judge::IsProgress(float cost) const
{
    return IsTimedMode(m_mode) ? cost <= GetCost(m_start) : cost <= GetCost(m_start) - kLeastProgress;
}

bool Judge::HasReachedGoal(const Standing& standing) const
{
    if (IsCupMode(m_mode))
        return standing.cupsToFill <= 0;
    return (m_mode == GAMEMODE_LETTERS ? standing.lettersLeft : standing.hitsLeft) == 0;
}

float Judge::GetCostOfLosing(const Standing& standing) const
{
    if (HasReachedGoal(standing))
        return kRuin;
    return static_cast<float>(standing.hopper.GetSize()) + kSecondCost * standing.time.TimeInSecondsAsFloat();
}

/// The last cup ends the turn, so gold has to leave it until the letters and the score are safe.
float Judge::GetCostInCupMode(const Standing& standing) const
{
    const bool forGold = m_ambition == Ambition::Gold;
    const int lettersLeft = forGold ? standing.lettersLeft : 0;
    const int pointsShort = forGold ? GetPointsShort(standing) : 0;
    const float timeCost = kSecondCost * standing.time.TimeInSecondsAsFloat();
    if (HasReachedGoal(standing))
        return timeCost + (lettersLeft == 0 && pointsShort == 0 ? kTriumph : kRuin);

    return EstimateShotsToFillCups(standing, m_wheels) + timeCost + kLetterCost * static_cast<float>(lettersLeft) +
           kPointShortCost * static_cast<float>(pointsShort) + kHitLeftCost * static_cast<float>(standing.hitsLeft) -
           kSpareBeanWorth * m_thrift * static_cast<float>(standing.hopper.GetSize()) -
           kPointWorth * static_cast<float>(standing.points);
}

/// What would be lacking if the rest of the turn brought only what it must.
int Judge::GetPointsShort(const Standing& standing) const
{
    int points = standing.points + TableReferee::kGoalPoints + kCupPoints * standing.cupsToFill +
                 kLetterPoints * standing.lettersLeft;
    if (m_start.lettersLeft > 0)
        points += TableReferee::kAllLettersPoints;
    if (standing.beansLost == 0)
        points += TableReferee::kNoBeanLostPoints;
    return std::max(m_targets.GetScoreNeeded() + 1 - points, 0);
}

/// A second and a bean each cost their share of the work, if that were spread evenly over those that are left.
float Judge::GetCostInTimedMode(const Standing& standing) const
{
    const bool forGold = m_ambition == Ambition::Gold;
    const int beansAllowed = forGold ? kBeansToUse - m_start.beansUsed : m_start.hopper.GetSize();
    const float secondsAllowed = (forGold ? m_targets.GetTableTime() : TableReferee::kTimeCap).TimeInSecondsAsFloat() -
                                 m_start.time.TimeInSecondsAsFloat();

    const int beans = standing.beansUsed - m_start.beansUsed;
    const float seconds = (standing.time - m_start.time).TimeInSecondsAsFloat();
    if (HasReachedGoal(standing))
        return kTriumph + seconds;

    const float secondsShare = (seconds + kReloadSeconds * static_cast<float>(beans)) / std::max(secondsAllowed, 1.0f);
    const float beansShare = static_cast<float>(beans) / static_cast<float>(std::max(beansAllowed, 1));
    const float spent = (secondsShare / m_thrift + beansShare * m_thrift) / 2.0f;
    const bool usesLastBean = beans > 0 && beans >= beansAllowed;
    return GetWorkLeft(standing) + GetWorkLeft(m_start) * spent + (usesLastBean ? kRuin : 0.0f);
}

float Judge::GetWorkLeft(const Standing& standing) const
{
    const auto hits = static_cast<float>(standing.hitsLeft);
    return m_mode == GAMEMODE_LETTERS ? static_cast<float>(standing.lettersLeft) + kHitLeftCost * hits
                                      : hits / kHitsPerShot;
}
