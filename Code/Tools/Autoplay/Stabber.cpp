/*
 * Plays a minigame by pointing at flying beans and pressing A. Each way of playing hands a move to
 * a common loop, which repeats it until the play state is no longer playing and then grades the
 * number of beans grabbed. Careful play foretells where beans will be and stabs only where no bad
 * bean may cross; hasty play stabs near a random one. Game time passes only in the waits, so every
 * move has to contain one.
 */
#include "Tools/Autoplay/Stabber.h"

#include "Console/WPAD.h"
#include "Play/GameStateMinigame.h"
#include "Table/Objects/Ball.h"
#include "Tools/Autoplay/Dice.h"
#include "Tools/Playtest/Navigator.h"

#include <algorithm>
#include <cmath>

namespace
{
/// The pointer takes two frames to get anywhere, and the stab that follows lasts for nine.
constexpr int kMovingFrames = 2;
constexpr int kStabbingFrames = 10;
constexpr float kSecondsToStab = 0.05f;
constexpr float kSecondsToEndOfStab = 0.22f;
/// The radii of a stab and a bean, and a little more.
constexpr float kSafeDistance = 55.0f;
/// A bean outside the ring is out of the pointer's reach.
constexpr float kReach = 25.0f;

constexpr int kHastyThinkingFrames = 24;
constexpr int kHastyError = 60;

float GetDistance(const Vec3& a, const Vec3& b)
{
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

// Assumes a straight path at constant speed, without bounces. The height is dropped, so that later
// sums work in the plane of the table.
Vec3 Extrapolate(const Ball& bean, float seconds)
{
    const Vec3 position = bean.GetLocalPosition() + bean.GetDirection() * (bean.GetSpeed() * seconds);
    return {position.x(), position.y(), 0.0f};
}

bool IsGood(const Ball* bean)
{
    return IsColouredBean(bean->GetBeanType());
}

bool IsPlaying()
{
    return Navigator::GetPlayState() == GameContext::PLAYSTATE_PLAYING;
}
} // namespace

Stabber::Stabber(Playtest& game)
    : m_game(game), m_table(StateMachine::GetInstance().GetGameState<GameStateMinigame>().GetCurrentTable())
{}

ETableResult Stabber::PlayCarefully()
{
    // Waiting a frame when no spot is safe keeps the loop going; without it the beans would stand
    // still and the same search would repeat for ever.
    return Play([this] {
        if (const std::optional<Vec3> spot = FindSafeSpot())
            Stab(*spot);
        else
            Wait(1);
    });
}

ETableResult Stabber::PlayHastily(Dice& dice)
{
    // With 60 as the greatest error, a roll among 121 values less 60 gives -60 to 60 for each
    // axis.
    const auto error = [&dice] { return static_cast<float>(dice.Roll(2 * kHastyError + 1) - kHastyError); };
    return Play([&] {
        // This wait is outside the condition, so that time passes even when no bean is flying.
        Wait(kHastyThinkingFrames);
        if (const std::vector<const Ball*> beans = GetFlyingBeans(); !beans.empty())
        {
            const Vec3 bean = beans[dice.Roll(static_cast<int>(beans.size()))]->GetLocalPosition();
            Stab(bean + Vec3{error(), error(), 0.0f});
        }
    });
}

ETableResult Stabber::Watch()
{
    return Play([this] { Wait(1); });
}

ETableResult Stabber::Play(const std::function<void()>& move)
{
    while (IsPlaying())
        move();
    return m_table.GetMinigameParameters().Grade(m_table.GetNumBeansGrabbed());
}

/// The oldest first.
std::vector<const Ball*> Stabber::GetFlyingBeans() const
{
    std::vector<const Ball*> beans;
    for (const auto& entry : m_table.GetMinigameObjects())
    {
        if (const Ball* bean = entry.object->As<Ball>(); bean && bean->IsActive())
            beans.push_back(bean);
    }
    return beans;
}

std::optional<Vec3> Stabber::FindSafeSpot() const
{
    const std::vector<const Ball*> beans = GetFlyingBeans();
    for (const Ball* bean : beans)
    {
        // The spot is where the bean will be when the stab lands. If clamping to the ring shifts
        // it by 25 or more, the bean is passed over. Other good beans in the way are no obstacle.
        const Vec3 ahead = Extrapolate(*bean, kSecondsToStab);
        const Vec3 spot = m_table.ClampVectorToRing(ahead);
        const auto threatens = [&](const Ball* other) { return !IsGood(other) && MayCross(*other, spot); };
        if (IsGood(bean) && GetDistance(ahead, spot) < kReach && std::ranges::none_of(beans, threatens))
            return spot;
    }
    return std::nullopt;
}

/// Whether the bean could run into a stab at that spot. One that is about to bounce off the ring could go anywhere.
bool Stabber::MayCross(const Ball& bean, const Vec3& spot) const
{
    const Vec3 end = Extrapolate(bean, kSecondsToEndOfStab);
    const Vec3 nose = end + bean.GetDirection() * kSafeDistance;
    // If the nose lies outside the ring, the bean may bounce and its direction tells nothing. Any
    // spot within its travel plus the safe distance then counts as threatened: at speed 100, that
    // is 55 + 22 = 77.
    if (GetDistance(m_table.ClampVectorToRing(nose), nose) > 1.0f)
        return GetDistance(bean.GetLocalPosition(), spot) < kSafeDistance + bean.GetSpeed() * kSecondsToEndOfStab;

    // Projecting the way to the spot onto the direction gives the moment of closest approach, held
    // within the stab's duration. For a spot 30 ahead and 40 to the side at speed 200, that is
    // 0.15 seconds; the distance is then 40, less than 55, so the bean threatens it.
    const float secondsToNearest =
        Vec3::dotProduct(spot - Extrapolate(bean, 0.0f), bean.GetDirection()) / bean.GetSpeed();
    return GetDistance(Extrapolate(bean, std::clamp(secondsToNearest, 0.0f, kSecondsToEndOfStab)), spot) <
           kSafeDistance;
}

void Stabber::Stab(const Vec3& spot)
{
    m_game.Point(static_cast<int>(spot.x()), static_cast<int>(spot.y()));
    Wait(kMovingFrames);
    // The button goes down only after the pointer has had its frames to arrive. It is released
    // even if the turn ends meanwhile, as the waits merely return early.
    m_game.Hold(WPAD_A);
    Wait(1);
    m_game.Release(WPAD_A);
    Wait(kStabbingFrames - 1);
}

void Stabber::Wait(int frames)
{
    m_game.RunUntil([] { return !IsPlaying(); }, frames);
}
