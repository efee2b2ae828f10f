#include "Tools/Autoplay/CupPlan.h"

#include "Tools/Autoplay/Standing.h"

#include <algorithm>
#include <bit>
#include <limits>

namespace
{
constexpr float kShotsForWheel = 0.6f;
constexpr float kShotsForMissingBean = 20.0f;
/// For each bean that has to be got out of the way before a useful one can be fired.
constexpr float kShotsForBeanInTheWay = 0.7f;

/// Shares out the beans among the needs that it is told of, and counts the shots.
class Budget
{
public:
    Budget(const Standing& standing, Colours wheels) : m_standing(standing), m_wheels(wheels)
    {
        for (const EBeanType bean : standing.hopper)
            ++m_stock[bean];
        m_spare = standing.hopper.GetSize();
    }

    void ShootAnyBean()
    {
        m_shots += 1.0f;
        TakeAnyBean();
    }

    void Shoot(EBeanType colour)
    {
        m_shots += 1.0f;
        if (m_stock[colour] > 0 || (!m_wheels[colour] && Mix(colour)))
        {
            --m_stock[colour];
            --m_spare;
            ++m_wanted[colour];
            return;
        }
        m_shots += m_wheels[colour] ? kShotsForWheel : kShotsForMissingBean;
        TakeAnyBean();
    }

    float GetShots() const
    {
        return m_shots + kShotsForBeanInTheWay * static_cast<float>(CountBeansInTheWay()) +
               kShotsForMissingBean * static_cast<float>(std::max(-m_spare, 0));
    }

private:
    void TakeAnyBean()
    {
        --m_spare;
        ++m_wantedOfAnyColour;
    }

    /// Those ahead of the last wanted bean that have no use. Swapping can hold one of them back for ever.
    int CountBeansInTheWay() const
    {
        std::array<int, kNumBeanTypes> wanted = m_wanted;
        int passed = 0;
        int inTheWay = 0;
        for (const EBeanType bean : m_standing.hopper)
        {
            if (wanted[bean]-- > 0)
                inTheWay = passed;
            else
                ++passed;
        }
        return std::max(inTheWay - m_wantedOfAnyColour - 1, 0);
    }

    /// Returns whether there was a mixer left that gives the colour.
    bool Mix(EBeanType colour)
    {
        for (int i = 0; i < m_standing.mixers.GetSize(); ++i)
        {
            const Standing::Mixer& mixer = m_standing.mixers[i];
            if (mixer.output != colour || mixer.IsSpent() || m_mixersUsed[i])
                continue;

            m_mixersUsed[i] = true;
            const auto [left, right] = mixer.inputs;
            if (left != BEANTYPE_NONE)
                Shoot(left);
            if (right != BEANTYPE_NONE && right != left)
                Shoot(right);
            m_stock[colour] += Standing::Mixer::kBeansGiven;
            m_spare += Standing::Mixer::kBeansGiven;
            return true;
        }
        return false;
    }

    const Standing& m_standing;
    Colours m_wheels;
    std::array<int, kNumBeanTypes> m_stock{};
    int m_spare = 0;
    std::bitset<Standing::kMaxMixers> m_mixersUsed;
    std::array<int, kNumBeanTypes> m_wanted{};
    int m_wantedOfAnyColour = 0;
    float m_shots = 0.0f;
};

/// `chosen` has a bit for each cup.
float EstimateShots(const Standing& standing, Colours wheels, unsigned chosen)
{
    Budget budget(standing, wheels);
    for (const Standing::Cup& cup : standing.cups)
    {
        for (int i = 0; (chosen & 1) != 0 && i < cup.beansMissing; ++i)
        {
            if (cup.colour == CUPBEANTYPE_RAINBOW)
                budget.ShootAnyBean();
            else
                budget.Shoot(static_cast<EBeanType>(cup.colour));
        }
        chosen >>= 1;
    }
    return budget.GetShots();
}
} // namespace

/// A table may have more cups than need filling; the easiest are chosen.
float EstimateShotsToFillCups(const Standing& standing, Colours wheels)
{
    const auto full = std::ranges::count(standing.cups, 0, &Standing::Cup::beansMissing);
    const auto wanted = std::min(static_cast<int>(full) + standing.cupsToFill, standing.cups.GetSize());

    float fewest = std::numeric_limits<float>::max();
    for (unsigned chosen = 0; chosen < 1u << standing.cups.GetSize(); ++chosen)
    {
        if (std::popcount(chosen) == wanted)
            fewest = std::min(fewest, EstimateShots(standing, wheels, chosen));
    }
    return fewest;
}
