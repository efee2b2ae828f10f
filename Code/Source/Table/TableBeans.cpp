/// The way of a bean: from the hopper to the cannon, through play, and into a cup, down the gates or back again.
#include "Engine/Effects/EffectManager.h"
#include "Game/GameContext.h"
#include "Game/Helpers.h"
#include "Table/Objects/GameObjectCupHolder.h"
#include "Table/Table.h"

#include <limits>
#include <utility>

namespace
{
// Far longer than the 900 that `PlayTrail` uses by default. `LoseBean` stops the trail early
// through the handle kept in the bean.
constexpr Time kZipperTrailTime(20000);
constexpr float kSwapArc = 50.0f;

// Float epsilon, about 0.00000012, measured against a speed: only a bean that has practically
// stopped counts as standing still.
constexpr float kStandstill = std::numeric_limits<float>::epsilon();
constexpr float kLossLine = 0.0f;
constexpr float kLossSplashHeight = 50.0f;

constexpr Time kShortFirework(2000);
constexpr Time kLongFirework(4000);
} // namespace

bool Table::CanLaunch() const
{
    const bool atRest = m_activeBeans.IsEmpty() && m_cameraRequest == CAMERAREQUEST_NONE && !HasMoveEffectPlaying() &&
                        !GetHopper().HasEffectsPlaying() && !IsMixerMixing();
    return atRest && m_cannon.CanFire() && m_cannon.GetPower() > 0.0f;
}

bool Table::LaunchBall()
{
    // The test comes before the pop, so a refused launch takes nothing from the hopper. A null
    // bean, from a refusal or from the pop itself, ends the launch before any counter has moved.
    Ball* bean = CanLaunch() ? GetHopper().PopBean() : nullptr;
    if (!bean)
        return false;

    bean->SetLocalPosition(m_cannon.GetMuzzlePos());
    bean->SetDirection(m_cannon.GetCannonDir());
    bean->SetSpeed(m_cannon.GetLaunchSpeed());
    m_activeBeans.Append(bean);
    m_physics.SurveyTable();
    AnnounceLaunch(*bean);

    // `UpdateLauncherMode` runs this delay down even with no bean in play, so it may be spent
    // before the shot. Starting it again here gives the new bean time to get away before the
    // cannon sucks.
    m_autoCatchDelay = kAutoCatchDelay;
    m_combo.Reset();
    ++m_launchCount;
    ++m_beansUsed;
    return true;
}

void Table::AnnounceLaunch(Ball& bean)
{
    switch (bean.GetBeanType())
    {
    case BEANTYPE_BAD_SMALL:
    case BEANTYPE_BAD_LARGE:
        break;
    case BEANTYPE_ZIPPER:
        bean.SetTrailEffectHandle(PlayTrail(bean, PARTICLEEFFECT_ZIPPER_TRAIL, kZipperTrailTime));
        PlaySound(SOUND_LAUNCH_ZIPPER);
        break;
    case BEANTYPE_ROCKET:
        bean.SetTrailEffectHandle(PlayTrail(bean, PARTICLEEFFECT_SMOKE_TRAIL));
        PlaySound(SOUND_LAUNCH_ROCKET);
        break;
    case BEANTYPE_CATAPULTIC:
        bean.SetTrailEffectHandle(PlayTrail(bean, PARTICLEEFFECT_SMOKE_TRAIL));
        PlaySound(SOUND_LAUNCH_CATAPULTIC);
        break;
    case BEANTYPE_FLOATER:
        PlaySound(SOUND_FLOAT);
        break;
    // Only the types without a case of their own start the bonus bar. `RetireBean` stops it again
    // unless a bonus is on its way.
    default:
        bean.SetTrailEffectHandle(PlayTrail(bean));
        GetBonusBar().Start();
        PlaySound(SOUND_LAUNCH);
        break;
    }
}

// The trail follows the bean's frame and ends by itself after `duration`. Only a caller that
// stores the returned handle in the bean lets `StopTrail` end it sooner; `SwapBean` and
// `LoadNextBean` let it run out.
int Table::PlayTrail(Ball& bean, EParticleEffectType kind, Time duration)
{
    return m_particles.SetParticleEffect(bean.GetFrame(), duration, kind, Helper_GetBeanColour(bean.GetBeanType()));
}

void Table::StopTrail(const Ball& bean)
{
    EffectManager::GetInstance().StopEffect(bean.GetTrailEffectHandle());
}

Flight Table::GetFlightToCannon() const
{
    return {.target = GetHopper().GetFirstBeanDrawLocation(),
            .endRotation = m_cannon.GetBeanRotation(),
            .sound = SOUND_BEAN_LOADED};
}

void Table::SwapBean()
{
    // Both beans are looked up before the hopper swaps them, as each flight below goes to the
    // place that the other bean has just left. A missing second bean ends the swap before
    // `outgoing` is used.
    Hopper& hopper = GetHopper();
    Ball* outgoing = hopper.GetNextBean();
    Ball* incoming = hopper.GetBeanAfterNext();
    if (!incoming || m_cannon.GetPower() != 0.0f || IsMixerMixing() || IsBonusBean(outgoing->GetBeanType()))
        return;
    if (!hopper.SwapBean())
        return;

    // The hopper's order has already changed, and the flights only bring the picture into line
    // with it. The common flight is a copy, so its sound and arc can be altered for this one hop.
    Flight toCannon = GetFlightToCannon();
    toCannon.sound = SOUND_BEAN_HOP;
    toCannon.arcHeight = kSwapArc;
    m_moves.SetObjectMoveEffect(
        *outgoing, {.target = hopper.GetSecondBeanDrawLocation(), .sound = SOUND_SWISH, .arcHeight = kSwapArc});
    m_moves.SetObjectMoveEffect(*incoming, toCannon);
    PlayTrail(*outgoing);
    PlayTrail(*incoming);
}

void Table::StepBean(Ball& bean, const GameContext& context)
{
    BeanMotion motion = m_physics.Advance(bean, context.GetTimeDeltaSeconds());
    if (motion.speed <= kStandstill)
        return;

    // Kept from before the bounce, which may change `motion`. The loss test below then judges
    // where the bean got to by itself: one that reached a height of -3 is lost even if a hit puts
    // it back at 2.
    const Vec3 reached = motion.position;
    if (const BeanHit hit = m_physics.Bounce(bean, motion); hit.object)
        ResolveHit(bean, hit, context, motion);
    else if (bean.GetPhysicsState() == PHYSICSSTATE_THRUST)
        bean.SetPhysicsState(PHYSICSSTATE_FREE);

    // A bean at exactly 0 is still in play. This runs after the hit has been resolved, so one step
    // can both score a hit and lose the bean.
    if (reached.y() < kLossLine)
        LoseBean(bean, reached);

    bean.SetLocalPosition(motion.position);
    bean.SetDirection(motion.direction);
    bean.SetSpeed(motion.speed);
}

// Only marks the bean; `SettleBeans` takes it off the list later. No glide home is requested,
// because the camera goes to the foot of the table by itself once no bean is in play.
void Table::LoseBean(Ball& bean, const Vec3& position)
{
    PlaySound(SOUND_BEAN_LOST);
    PlayEffectAt(Vec3(position.x(), kLossSplashHeight, position.z()), SPOTEFFECT_CHANGERSPLASH,
                 Helper_GetBeanColour(bean.GetBeanType()));
    bean.SetActive(false);
    StopTrail(bean);
    ++m_beansDownGates;
}

void Table::RemoveBeanFromPlay(Ball& bean)
{
    bean.SetActive(false);
    m_combo.Reset();
    // A watch that is under way outranks the return. The camera glides home from it by itself once
    // there is no location of interest left.
    if (m_cameraRequest != CAMERAREQUEST_WATCH)
        m_cameraRequest = CAMERAREQUEST_RETURN;
}

/// Deals with the beans whose play has ended in this step.
void Table::SettleBeans()
{
    // Runs backwards because removing an entry moves the later ones down, and a forward loop would
    // skip the bean after each one removed.
    for (int i = m_activeBeans.GetSize() - 1; i >= 0; --i)
    {
        Ball& bean = *m_activeBeans[i];

        // A flight into the cup that could not be started counts as over.
        if (bean.GetPhysicsState() == PHYSICSSTATE_CAPTURED && m_swallowingCup &&
            !EffectManager::GetInstance().IsEffectActive(bean.GetSwallowEffectHandle()))
        {
            CountCaughtBean(bean);
        }

        // Also true of a bean that `CountCaughtBean` has just made inactive, so a caught bean is
        // counted and retired in the same pass.
        if (!bean.IsActive())
        {
            m_activeBeans.Remove(i);
            RetireBean(bean);
        }
    }
}

void Table::CountCaughtBean(Ball& bean)
{
    // Clears the pointer while taking it, so that one catch is counted once. The caller has
    // checked that it is not null.
    GameObjectCupHolder& cup = *std::exchange(m_swallowingCup, nullptr);
    RemoveBeanFromPlay(bean);
    PlaySound(SOUND_GULP);
    bean.SetSwallowEffectHandle(kNoHandle);

    if (cup.AddBean(bean.GetBeanType()) && cup.GetState() == CUPHOLDERSTATE_FULL)
        ++m_cupsFilled;

    const Colour& colour = Helper_GetBeanColour(bean.GetBeanType());
    // The count has already been raised. With a win amount of 3, the bean that fills the third cup
    // gets the fireworks, while one that leaves the count at 2 gets the plain burst.
    if (m_cupsFilled == GetTableParameters().GetTableCupFillWinAmount())
        WaitForEvent(Celebrate(cup, colour));
    else
        WaitForEvent(m_particles.SetParticleEffect(cup.GetFrame(), kBurstTime, PARTICLEEFFECT_BURST, colour));
}

/// The fireworks over the cup that wins the table. Returns the handle of the last.
int Table::Celebrate(GameObjectCupHolder& cup, const Colour& beanColour)
{
    const auto play = [&](EParticleEffectType kind, Time duration, const Colour& colour) {
        return m_particles.SetParticleEffect(cup.GetFrame(), duration, kind, colour);
    };

    play(PARTICLEEFFECT_FOUNTAIN, kShortFirework, beanColour);
    play(PARTICLEEFFECT_JET, kLongFirework, COLOUR_WHITE);
    play(PARTICLEEFFECT_JET, kLongFirework, COLOUR_WHITE);
    play(PARTICLEEFFECT_RING, kLongFirework, Helper_GetBeanColour(BEANTYPE_LIGHTBLUE));
    play(PARTICLEEFFECT_RING, kLongFirework, Helper_GetBeanColour(BEANTYPE_YELLOW));
    // Lasts 4000, as long as the longest of the others, so waiting for this one handle covers the
    // whole show.
    return play(PARTICLEEFFECT_FOUNTAIN, kLongFirework, beanColour);
}

/// Decides what goes onto the cannon now that a bean has left play. A bonus or a mixer brings beans of its own.
void Table::RetireBean(Ball& bean)
{
    m_launcherMode = LAUNCHERMODE_NORMAL;

    // While a bonus is being chosen or is ready, the bar must keep running: `UpdateBonusBar` hands
    // the bonus out once play is empty, and stops the bar itself.
    const bool bonusComing = GetBonusBar().IsSelectingBonus() || GetBonusBar().IsReadyToDispense();
    if (!bonusComing)
        GetBonusBar().Stop();

    // A returning bean goes back whatever else is coming. Otherwise the next bean is loaded only
    // if no bonus or mixer will supply one and the clock still runs.
    if (bean.WillReactivate())
        ReturnToHopper(bean, bonusComing);
    else if (!bonusComing && !IsMixerMixing() && !IsClockStopped())
        LoadNextBean();
}

void Table::ReturnToHopper(Ball& bean, bool bonusComing)
{
    Hopper& hopper = GetHopper();
    hopper.ReactivateBean(bean);
    bean.SetScale(1.0f);
    bean.SetPhysicsState(PHYSICSSTATE_FREE);
    bean.SetActive(true);

    if (bonusComing)
    {
        hopper.ShuffleUp(1);
        bean.SetLocalPosition(hopper.GetSecondBeanDrawLocation());
        // Comes after the line above on purpose: if the returned bean is itself the next one, it
        // ends in the first place and not the second. The missing null test relies on a bean
        // having just been handed back.
        hopper.GetNextBean()->SetLocalPosition(hopper.GetFirstBeanDrawLocation());
    }
    else if (bean.WasPushedToTop())
    {
        bean.SetLocalPosition(hopper.GetLastBeanDrawLocation());
    }
    else
    {
        bean.SetLocalPosition(hopper.GetFirstBeanDrawLocation());
        bean.SetRotation(m_cannon.GetBeanRotation());
    }
    // The mark holds for one return only, and is cleared after the choice of place that reads it.
    bean.SetPushedToTop(false);
}

void Table::LoadNextBean()
{
    Hopper& hopper = GetHopper();
    Ball* next = hopper.GetNextBean();
    if (!next)
        return;

    m_moves.SetObjectMoveEffect(*next, GetFlightToCannon());
    PlayTrail(*next);
    // With one bean left nothing waits behind it to move up, so the caption is queued instead of a
    // shuffle.
    if (hopper.GetBeansRemaining() > 1)
    {
        next->SetRotation(m_cannon.GetBeanRotation());
        hopper.ShuffleDown();
    }
    else
    {
        hopper.ResetBeanAnim();
        GetTableActiveQueue().AddEffectToQueue(m_lastBeanCaption);
    }
}
