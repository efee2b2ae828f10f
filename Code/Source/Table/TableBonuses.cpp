/// What a table hands out: the power-ups of pick-ups and the bonus bar, and the beans of a mixer.
#include "Engine/Core/Format.h"
#include "Engine/Core/Maths.h"
#include "Engine/Core/Random.h"
#include "Game/GameManager.h"
#include "Game/Helpers.h"
#include "Table/Objects/GameObjectChangerWheel.h"
#include "Table/Objects/GameObjectCupHolder.h"
#include "Table/Objects/GameObjectRecipeMixer.h"
#include "Table/Table.h"

#include <bitset>
#include <cmath>

namespace
{
// Measured from the cannon to the bean; at exactly this distance the cannon does not suck.
constexpr float kAutoCatchRange = 500.0f;

constexpr int kMixedBeans = 3;
constexpr int kMixerPoints = 2500;
constexpr Vec3 kBeanDoor(719.0f, 172.0f, -2.0f);
constexpr Time kMixedBeanPuffTime(5000);
constexpr Time kMixerBurstTime(1250);
/// The wait in the doorway, as a number of flights that go nowhere.
constexpr int kIdleFlights = 3;
/// The arcs of a mixer's beans, from the door to the third place of the hopper, the second, and the cannon.
constexpr float kMixedBeanArcs[kMixedBeans] = {70.0f, 30.0f, 50.0f};

/// The search for a wanted colour starts at one of the first few.
constexpr int kSearchStarts = 5;
// Bounds the fallback draw, which would otherwise never end on a table that makes every colour in
// its range.
constexpr int kMaxColourDraws = 20;

/// The colours that a table has a use for, and those that it can make by itself.
struct ColourNeeds
{
    // Both sets are indexed by bean type, and `operator[]` of a bitset does no range check, so
    // each index must be below `kNumBeanTypes`. A colour may be in both sets; it is then passed
    // over as one that the table can make.
    std::bitset<kNumBeanTypes> wanted;
    std::bitset<kNumBeanTypes> madeOnTable;
};

ColourNeeds FindColourNeeds(const Table& table)
{
    ColourNeeds needs;
    for (const GameObjectCupHolder& cup : table.ObjectsOfKind<GameObjectCupHolder>())
    {
        // The cup's type serves directly as an index of bean types, so the two numberings have to
        // agree. A rainbow cup makes no colour wanted.
        if (cup.GetState() == CUPHOLDERSTATE_COLLECTING && cup.GetBeanType() != CUPBEANTYPE_RAINBOW)
            needs.wanted[cup.GetBeanType()] = true;
    }
    for (const GameObjectChangerWheel& wheel : table.ObjectsOfKind<GameObjectChangerWheel>())
        needs.madeOnTable[wheel.GetBeanOutColour()] = true;
    for (const GameObjectRecipeMixer& mixer : table.ObjectsOfKind<GameObjectRecipeMixer>())
    {
        // A mixer that is done needs nothing and makes nothing more. One that still lacks a yellow
        // left bean, has its right one and gives green adds yellow to the wanted colours and green
        // to those made on the table.
        if (mixer.HasDispensed())
            continue;
        if (!mixer.HasAcquiredLeftBean())
            needs.wanted[mixer.GetBeanColourLeft()] = true;
        if (!mixer.HasAcquiredRightBean())
            needs.wanted[mixer.GetBeanColourRight()] = true;
        needs.madeOnTable[mixer.GetBeanColourOut()] = true;
    }
    return needs;
}
} // namespace

EBeanType Table::GenerateDispensedBeanColour() const
{
    const ColourNeeds needs = FindColourNeeds(*this);
    Random random;

    const int start = random.GetInt(0, kSearchStarts);
    for (int i = 0; i < kNumBeanTypes; ++i)
    {
        // Wraps round, so each type is tested once wherever the search starts: from 3 it runs to
        // the last type and then tries 0, 1 and 2.
        const int type = (start + i) % kNumBeanTypes;
        if (needs.wanted[type] && !needs.madeOnTable[type])
            return static_cast<EBeanType>(type);
    }

    // Reached when no colour is both wanted and unobtainable on the table. The draws then avoid
    // only what the table makes, and after 20 failures the last colour drawn is used regardless.
    int colour = BEANTYPE_GREEN;
    for (int draw = 0; draw < kMaxColourDraws; ++draw)
    {
        colour = random.GetInt(BEANTYPE_GREEN, BEANTYPE_PURPLE);
        if (!needs.madeOnTable[colour])
            break;
    }
    return static_cast<EBeanType>(colour);
}

void Table::DispensePowerup(EPickupType type, const Vec3& position)
{
    switch (type)
    {
    case PICKUPTYPE_CATAPULTICBEAN:
        DispenseMissile(BEANTYPE_CATAPULTIC, position);
        break;
    case PICKUPTYPE_ROCKET:
        DispenseMissile(BEANTYPE_ROCKET, position);
        break;
    case PICKUPTYPE_ZIPPER:
        DispenseZipper(position);
        break;
    case PICKUPTYPE_EXTRABEAN1:
    case PICKUPTYPE_EXTRABEAN2:
    case PICKUPTYPE_EXTRABEAN3:
        // Needs the three extra-bean types to have consecutive values: the third gives 2 + 1 = 3
        // beans.
        DispenseExtraBeans(type - PICKUPTYPE_EXTRABEAN1 + 1, position);
        break;
    case PICKUPTYPE_AUTOCATCH:
        ArmAutoCatch();
        break;
    case PICKUPTYPE_WILDCARD:
        break;
    default:
        GetHopper().ShuffleDown();
        break;
    }
}

// If no bean could be added there is nothing to fly, and the power-up is dropped quietly.
void Table::DispenseBean(EBeanType type, const Vec3& position, const Flight& flight)
{
    if (Ball* bean = AddBean(type, position))
        m_moves.SetObjectMoveEffect(*bean, flight);
}

void Table::DispenseMissile(EBeanType type, const Vec3& position)
{
    // With nothing in play a bean may be waiting on the cannon, and has to make way for the
    // missile. With a bean in play that place is already free.
    if (m_activeBeans.IsEmpty())
        GetHopper().ShuffleUp(1);
    DispenseBean(type, position, GetFlightToCannon());
    GetHopper().ResetBeanAnim();
    PlaySound(SOUND_BEAN_LOADED);
}

void Table::DispenseZipper(const Vec3& position)
{
    // Looked up before the zipper is added, as the zipper takes over the place on the cannon. It
    // is null when the hopper was empty.
    Ball* displaced = GetHopper().GetNextBean();
    DispenseBean(BEANTYPE_ZIPPER, position, GetFlightToCannon());
    if (displaced)
        m_moves.SetObjectMoveEffect(*displaced, {.target = GetHopper().GetSecondBeanDrawLocation()});
}

void Table::DispenseExtraBeans(int count, const Vec3& position)
{
    Hopper& hopper = GetHopper();
    // One flight for each possible bean, so `count` must not exceed 3. The first place is left
    // out: two beans go to the second and third.
    const Flight flights[] = {
        {.target = hopper.GetSecondBeanDrawLocation(), .sound = SOUND_BEAN_LOADED},
        {.target = hopper.GetThirdBeanDrawLocation(), .sound = SOUND_EXTRA_BEAN_FLIES},
        {.target = hopper.GetFourthBeanDrawLocation(), .sound = SOUND_EXTRA_BEAN_FLIES},
    };

    hopper.ShuffleUp(count + 1);
    // Each colour is generated separately from what the cups, wheels and mixers need. Beans
    // already in the hopper are not considered, so two of the extra beans may be alike.
    for (int i = 0; i < count; ++i)
        DispenseBean(GenerateDispensedBeanColour(), position, flights[i]);
    hopper.ResetBeanAnim();
    PlaySound(SOUND_REWARD);
}

void Table::ArmAutoCatch()
{
    // Stays in force until `RetireBean` sets the normal mode. Armed with no bean in play, it
    // therefore serves the next one fired.
    m_launcherMode = LAUNCHERMODE_AUTOCATCH;
    m_cannon.SwallowBean();
    // A bean in play keeps its place on the cannon, to which it is now likely to return.
    if (m_activeBeans.IsEmpty())
        GetHopper().ShuffleDown();
    PlaySound(SOUND_FLOAT);
}

void Table::UpdateLauncherMode(Time delta)
{
    const bool autoCatch = m_launcherMode == LAUNCHERMODE_AUTOCATCH;
    // Set in normal mode too, so that the colour goes back after the mode has ended.
    m_cannon.SetSuckColourForAutoSuck(autoCatch);
    if (!autoCatch)
        return;

    m_autoCatchDelay.CountDown(delta);
    if (m_activeBeans.IsEmpty())
        m_cannon.SetSucking(false);
    else
        UpdateAutoCatch();
}

/// The cannon follows the bean, and once that has had time to get away, sucks whenever it comes near.
void Table::UpdateAutoCatch()
{
    const Vec3 toCannon = m_cannon.GetLocalPosition() - m_activeBeans[0]->GetLocalPosition();
    // The angle is 0 for a bean straight above the cannon. For one 45 degrees to the right, x is
    // about -0.707, the arc cosine 135 degrees and the angle 45, so the cannon turns by -45 if its
    // range allows. The clamp keeps rounding from pushing x past 1, where `acos` gives no number.
    const float angle = std::acos(Maths_Clamp(toCannon.Normalised().x(), -1.0f, 1.0f)) - kPi / 2.0f;
    const float range = m_cannon.GetRotationRange();
    m_cannon.SetRotation(-Maths_Clamp(angle, -range, range));

    // Until the delay has run out the cannon only aims; sucking at once could take back the bean
    // that it has just fired.
    if (m_autoCatchDelay > Time())
        return;

    m_cannon.SetSucking(toCannon.magnitude() < kAutoCatchRange);
    if (m_cannon.IsSucking())
        m_suckSound.Play(SOUND_CANNON_SUCK);
    else
        m_suckSound.Stop();
}

void Table::UpdateBonusBar(const GameContext& context)
{
    GameObjectBonusBar& bar = GetBonusBar();
    bar.Update(context);
    // Waits until no bean is in play and the hopper has come to rest, so that the new beans do not
    // cut into a running shuffle. `RetireBean` has left the cannon unloaded for this moment.
    if (bar.IsReadyToDispense() && m_activeBeans.IsEmpty() && !GetHopper().HasEffectsPlaying())
    {
        DispensePowerup(bar.DispenseBonus(), bar.GetDispenseLocation());
        bar.Stop();
    }
}

void Table::UpdateMixers()
{
    if (m_mixerStage == MixerStage::Mixing)
    {
        for (GameObjectRecipeMixer& mixer : ObjectsOfKind<GameObjectRecipeMixer>())
        {
            if (mixer.IsReadyToDispense() && !mixer.HasDispensed())
                DispenseMixer(mixer);
        }
    }

    // Not an `else`: `DispenseMixer` changes the stage, and its queue gets its first update in the
    // same call. Going back to idle when the queue is done allows firing and swapping again.
    if (m_mixerStage == MixerStage::Dispensing)
    {
        m_moves.GetQueue().Update();
        if (!m_moves.GetQueue().IsActive())
        {
            m_decor.CloseDoor();
            m_mixerStage = MixerStage::Idle;
        }
    }
}

void Table::DispenseMixer(GameObjectRecipeMixer& mixer)
{
    m_mixerStage = MixerStage::Dispensing;
    m_decor.OpenDoor();
    PlayBonusTextEffect(GetBonusBar().GetDispenseLocation(), FormatText(L"%d", kMixerPoints), GAMEEFFECT_TABLE);
    PlaySound(SOUND_CONFIRM);
    QueueMixedBeans(mixer.GetBeanColourOut());

    const auto burst = [&](EParticleEffectType kind, EBeanType colour) {
        return m_particles.SetParticleEffect(mixer.GetFrame(), kMixerBurstTime, kind, Helper_GetBeanColour(colour));
    };
    burst(PARTICLEEFFECT_BURST, mixer.GetBeanColourRight());
    burst(PARTICLEEFFECT_BURST, mixer.GetBeanColourLeft());
    // All three effects last equally long, so the camera needs to wait for only one of them.
    WaitForEvent(burst(PARTICLEEFFECT_FAST_RING, mixer.GetBeanColourOut()));
    // `UpdateMixers` skips a mixer that has dispensed, which keeps this one from being served
    // twice.
    mixer.Dispense();
    PlaySound(SOUND_MIXER_DISPENSE);

    // Once the clock has stopped the beans still come, but the points no longer count.
    if (!IsClockStopped())
    {
        PlaySound(SOUND_BLIP);
        GameManager::GetInstance().GetCurrentTableScore().ModifyPoints(kMixerPoints, true);
    }
}

/// The beans wait in the doorway while the camera comes back, then fly to the hopper one by one, the last to its head.
void Table::QueueMixedBeans(EBeanType colour)
{
    Hopper& hopper = GetHopper();
    // In order of departure: the first bean goes to the third place, the second to the second, and
    // the last to the cannon.
    Flight flights[kMixedBeans] = {
        {.target = hopper.GetThirdBeanDrawLocation(), .sound = SOUND_BEAN_HOP},
        {.target = hopper.GetSecondBeanDrawLocation(), .sound = SOUND_BEAN_HOP},
        GetFlightToCannon(),
    };

    m_moves.GetQueue().Clear();
    hopper.ShuffleUp(kMixedBeans);
    for (int i = 0; i < kMixedBeans; ++i)
    {
        Ball* bean = AddBean(colour, kBeanDoor);
        // Beans queued before a failure still fly, as the queue is started below in either case.
        if (!bean)
            break;

        PlayTrail(*bean, PARTICLEEFFECT_STAR_TRAIL, kMixedBeanPuffTime);
        // Only the first bean is given the idle flights. The queue plays one flight at a time, so
        // the other two wait behind it: three idle flights and three real ones, six in all.
        if (i == 0)
        {
            for (int wait = 0; wait < kIdleFlights; ++wait)
                m_moves.QueueObjectMoveEffect(*bean, {.target = kBeanDoor});
        }
        flights[i].arcHeight = kMixedBeanArcs[i];
        m_moves.QueueObjectMoveEffect(*bean, flights[i]);
    }
    m_moves.GetQueue().Start();
}
