/// What a hit means: the speed that a bean keeps, what it scores, and what becomes of it and of the thing that it hit.
#include "Engine/Core/Format.h"
#include "Engine/Core/Maths.h"
#include "Game/GameContext.h"
#include "Game/GameManager.h"
#include "Game/Helpers.h"
#include "Table/Objects/GameObjectBouncer.h"
#include "Table/Objects/GameObjectChangerWheel.h"
#include "Table/Objects/GameObjectCollectableLetter.h"
#include "Table/Objects/GameObjectCupHolder.h"
#include "Table/Objects/GameObjectHud.h"
#include "Table/Objects/GameObjectPickup.h"
#include "Table/Objects/GameObjectRecipeMixer.h"
#include "Table/Physics/HitRules.h"
#include "Table/Physics/PieceRules.h"
#include "Table/Table.h"
#include "Table/TableCamera.h"

namespace
{
constexpr int kFirstShotPoints = 5000;
constexpr int kIngredientPoints = 1000;

constexpr float kBonusTitleHeight = 400.0f;
constexpr float kFirstShotPointsHeight = 300.0f;

constexpr Flight kIntoCup{.endRotation = 4.0f * kPi, .endScale = 0.1f, .sound = SOUND_GULP, .arcHeight = 20.0f};
constexpr Flight kOntoHud{.endRotation = 2.0f * kPi, .endScale = 0.5f, .sound = SOUND_WHOOSH};

constexpr Flight To(const Vec3& target, Flight flight)
{
    flight.target = target;
    return flight;
}

TableScore& GetScore()
{
    return GameManager::GetInstance().GetCurrentTableScore();
}
} // namespace

void Table::ResolveHit(Ball& bean, const BeanHit& hit, const GameContext& context, BeanMotion& motion)
{
    if (bean.GetBeanType() == BEANTYPE_CATAPULTIC)
    {
        ResolveCatapulticBeanCollision(bean, hit, context);
    }
    else if (bean.GetBeanType() == BEANTYPE_ROCKET)
    {
        ResolveRocketCollision(bean, hit, context);

        // Nothing turns a rocket or slows it. Nor may a thing that outlasts it push it out, or it would hang there.
        motion.direction = bean.GetDirection();
        motion.speed = bean.GetSpeed();
        if (bean.IsActive() && hit.object->IsActive())
            motion.position = bean.GetLocalPosition();
    }
    else
    {
        ResolveCollision(bean, hit, context, motion);
    }

    if (bean.GetPhysicsState() == PHYSICSSTATE_CAPTURED)
        motion.speed = 0.0f;
}

void Table::ResolveCollision(Ball& bean, const BeanHit& hit, const GameContext& context, BeanMotion& motion)
{
    PhysicsObject& object = *hit.object;
    motion.speed = GetSpeedAfterHit(bean, hit, motion.speed);

    const bool onlyTheFieldsEdge = !hit.result.shapeB;
    if (onlyTheFieldsEdge)
        return;

    const bool wasVisible = object.IsVisible();
    Outcome outcome = ApplyHitRule(bean, hit);
    if (outcome.takesBean)
        RemoveBeanFromPlay(bean);
    if (wasVisible)
        outcome.points += CountCombo(object);
    GetScore().ModifyPoints(outcome.points, true);

    if (!object.Is<GameObjectCupHolder>())
        bean.ProcessCollision(object, context.GetCurrentTime());
    object.ProcessCollision(bean, context.GetCurrentTime());
}

Table::Outcome Table::ApplyHitRule(Ball& bean, const BeanHit& hit)
{
    PhysicsObject& object = *hit.object;
    if (Breakable* piece = Breakable::From(object))
        return HitPiece(*piece, hit.result);
    if (auto* cannon = object.As<GameObjectCannon>())
        return IsLeavingMuzzle(bean, hit) ? Outcome() : HitCannon(bean, *cannon, hit.result);
    if (GameObjectCupHolder* cup = GetCatchingCup(bean, hit))
        return HitCup(bean, *cup);
    if (auto* mixer = object.As<GameObjectRecipeMixer>())
        return HitMixer(bean, *mixer);
    if (auto* letter = object.As<GameObjectCollectableLetter>())
        return HitLetter(*letter);

    if (auto* pickup = object.As<GameObjectPickup>())
        HitPickup(bean, *pickup);
    else if (auto* bouncer = object.As<GameObjectBouncer>())
        HitBouncer(*bouncer);
    else if (auto* wheel = object.As<GameObjectChangerWheel>())
        HitChangerWheel(bean, *wheel);
    else if (object.IsSolid(nullptr))
        PlaySound(SOUND_BOUNCE);
    return {};
}

/// The cup whose catch zone a free bean has entered, if that is what the hit is.
GameObjectCupHolder* Table::GetCatchingCup(const Ball& bean, const BeanHit& hit)
{
    auto* cup = hit.object->As<GameObjectCupHolder>();
    const bool catches = cup && cup->IsCatchZone(hit.result.shapeA) && bean.GetPhysicsState() != PHYSICSSTATE_CAPTURED;
    return catches ? cup : nullptr;
}

/// The barrel rings; the muzzle swallows the bean, which can then be fired again as if it had never been used.
Table::Outcome Table::HitCannon(Ball& bean, GameObjectCannon& cannon, const CollisionResult& result)
{
    if (cannon.IsSolid(result.shapeA))
    {
        PlaySound(SOUND_CANNON_HIT);
        return {};
    }

    bean.SetWillReactivate(true);
    PlaySound(SOUND_CANNON_SWALLOW);
    StopTrail(bean);
    cannon.SwallowBean();
    PlaySpotEffect(&cannon.GetMuzzleFrame(), SPOTEFFECT_CHANGERSPLASH, cannon.GetRotation() * (180.0f / kPi), Vec3(),
                   Helper_GetBeanColour(bean.GetBeanType()));
    bean.SetRotation(cannon.GetBeanRotation());
    --m_beansUsed;
    return {.takesBean = true};
}

/// An open cup takes a bean of its colour and sends any other back to the hopper.
Table::Outcome Table::HitCup(Ball& bean, GameObjectCupHolder& cup)
{
    if (cup.GetState() != CUPHOLDERSTATE_COLLECTING)
        return {};
    return cup.AcceptsBeanType(bean.GetBeanType()) ? CatchBean(bean, cup) : RefuseBean(bean);
}

/// The points come at once; the cup counts the bean when it has flown in.
Table::Outcome Table::CatchBean(Ball& bean, GameObjectCupHolder& cup)
{
    int points = GetScore().MultiplyPoints(kCupPoints);
    ShowPoints(cup, kCupPoints);
    if (m_launchCount == 1)
    {
        AnnounceBonus(TEXT_FIRST_SHOT_CATCH, kFirstShotPoints, kFirstShotPointsHeight);
        points += kFirstShotPoints;
    }

    StopTrail(bean);
    m_swallowingCup = &cup;
    bean.SetSwallowEffectHandle(m_moves.SetObjectMoveEffect(bean, To(cup.GetLocalPosition(), kIntoCup)));
    WaitForEvent(bean.GetSwallowEffectHandle());
    bean.SetPhysicsState(PHYSICSSTATE_CAPTURED);
    bean.SetPushedToTop(false);
    return {.points = points};
}

Table::Outcome Table::RefuseBean(Ball& bean)
{
    bean.SetWillReactivate(true);
    StopTrail(bean);
    GetHopper().PushFirstBeanToEnd();
    bean.SetPushedToTop(true);
    return {.takesBean = true};
}

/// A mixer takes a bean of a colour that it still lacks. One bean can serve for both sides.
Table::Outcome Table::HitMixer(const Ball& bean, GameObjectRecipeMixer& mixer)
{
    const EBeanType type = bean.GetBeanType();
    const auto takeIngredient = [&] {
        m_particles.SetParticleEffect(mixer.GetFrame(), kBurstTime, PARTICLEEFFECT_BURST, Helper_GetBeanColour(type));
        PlaySound(SOUND_MIXER_TAKES_BEAN);
    };

    const bool fillsLeft = !mixer.HasAcquiredLeftBean() && type == mixer.GetBeanColourLeft();
    const bool fillsRight = !mixer.HasAcquiredRightBean() && type == mixer.GetBeanColourRight();
    if (mixer.HasDispensed() || (!fillsLeft && !fillsRight))
        return {};

    if (fillsLeft)
    {
        mixer.HasAcquiredLeftBean(true);
        takeIngredient();
    }
    if (fillsRight)
    {
        mixer.HasAcquiredRightBean(true);
        takeIngredient();
    }
    if (mixer.HasAcquiredBothBeans())
    {
        m_mixerStage = MixerStage::Mixing;
        m_locationOfInterest = &mixer.GetFrame();
        m_cameraRequest = CAMERAREQUEST_WATCH;
    }

    const int points = GetScore().MultiplyPoints(kIngredientPoints);
    ShowPoints(mixer, points);
    PlaySound(SOUND_CONFIRM);
    return {.points = points, .takesBean = true};
}

/// A peg or a block scores by its metal, and leaves play with its last hit point.
Table::Outcome Table::HitPiece(Breakable& piece, const CollisionResult& result)
{
    const PieceRules& rules = GetPieceRules(piece);
    const int points = GetScore().MultiplyPoints(rules.GetStrike(piece).points);
    PlaySound(rules.GetStrike(piece).sound);
    ShowPoints(piece, points);

    if (piece.GetHitsRemaining() != 1)
    {
        PlaySound(rules.damagedSound);
        PlayEffectOn(piece, rules.damagedEffect);
        return {.points = points};
    }

    PlaySound(rules.destroyedSound);
    if (piece.Is<GameObjectPeg>())
        PlayEffectAt(result.contact, SPOTEFFECT_DESTROYEXPLOSION);
    else
        PlayEffectOn(piece, SPOTEFFECT_DESTROYEXPLOSION);
    piece.SetActive(false);
    return {.points = points};
}

Table::Outcome Table::HitLetter(GameObjectCollectableLetter& letter)
{
    if (letter.IsCollected() || !letter.IsVisible())
        return {};

    letter.SetCollected();
    FlyLetterToHud(letter);
    return {.points = GetScore().MultiplyPoints(kLetterPoints)};
}

/// The HUD's indicator sets out from where the letter was on the screen.
void Table::FlyLetterToHud(const GameObjectCollectableLetter& letter)
{
    GameObjectCollectableLetter* indicator = m_hud ? m_hud->SetLetterLit(letter.GetLetterType()) : nullptr;
    if (!indicator)
        return;

    const Vec3 place = indicator->GetLocalPosition();
    const float scroll = m_stateCamera ? m_stateCamera->GetHeight() - TableCamera::kFootHeight : 0.0f;
    indicator->SetLocalPosition(letter.GetLocalPosition().x(), letter.GetLocalPosition().y() - scroll, 0.0f);
    m_moves.SetObjectMoveEffect(*indicator, To(place, kOntoHud));
}

/// The first touch breaks a box open, and the second takes what is in it.
void Table::HitPickup(const Ball& bean, GameObjectPickup& pickup)
{
    if (!pickup.IsVisible())
        return;

    if (pickup.IsBrokenOpen())
    {
        DispensePowerup(pickup.GetPickupType(), pickup.GetLocalPosition());
        return;
    }
    m_particles.SetParticleEffect(pickup.GetFrame(), kBurstTime, PARTICLEEFFECT_BURST,
                                  Helper_GetBeanColour(bean.GetBeanType()));
    PlayEffectOn(pickup, SPOTEFFECT_DESTROYEXPLOSION);
    PlaySound(SOUND_PICKUP_OPEN);
}

void Table::HitBouncer(GameObjectBouncer& bouncer)
{
    PlayEffectOn(bouncer, SPOTEFFECT_BUZZ);
    bouncer.PlaySound();
}

/// A wheel gives its colour to any bean but a bonus bean, and to the bean's trail.
void Table::HitChangerWheel(Ball& bean, GameObjectChangerWheel& wheel)
{
    const EBeanType colour = wheel.GetBeanOutColour();
    if (bean.GetBeanType() == colour || IsBonusBean(bean.GetBeanType()))
        return;

    PlaySound(SOUND_COLOUR_CHANGE);
    bean.SetBeanType(colour);
    PlayEffectOn(wheel, SPOTEFFECT_CHANGERSPLASH, Helper_GetBeanColour(colour));
    if (bean.GetTrailEffectHandle() != kNoHandle)
    {
        StopTrail(bean);
        bean.SetTrailEffectHandle(PlayTrail(bean));
    }
}

/// Returns the points of the bonus that the hit has earned, which no multiplier applies to.
int Table::CountCombo(const GameObject& object)
{
    const auto bonus = m_combo.CountHit(object, GameManager::GetInstance().GetGameMode());
    if (!bonus)
        return 0;

    AnnounceBonus(bonus->title, bonus->points, bonus->pointsHeight);
    return bonus->points;
}

void Table::ShowPoints(const GameObject& object, int points)
{
    if (points > 0)
        PlayBonusTextEffect(object.GetLocalPosition(), FormatText(L"%d", points), GAMEEFFECT_TABLE);
}

void Table::AnnounceBonus(ELanguageStrings title, int points, float pointsHeight)
{
    PlayBonusTextEffect(Vec3(kScreenCentre.x(), kBonusTitleHeight, 0.0f), GetText(title), GAMEEFFECT_SCREEN);
    PlayBonusTextEffect(Vec3(kScreenCentre.x(), pointsHeight, 0.0f), FormatText(L"+%d", points), GAMEEFFECT_SCREEN);
}
