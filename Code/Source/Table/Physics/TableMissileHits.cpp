/// What a hit means for the two missiles: the catapultic bean explodes, and the rocket smashes through.
#include "Game/GameContext.h"
#include "Game/GameManager.h"
#include "Table/Objects/GameObjectBouncer.h"
#include "Table/Objects/GameObjectChangerWheel.h"
#include "Table/Objects/GameObjectCollectableLetter.h"
#include "Table/Objects/GameObjectPickup.h"
#include "Table/Physics/HitRules.h"
#include "Table/Physics/PieceRules.h"
#include "Table/Table.h"

namespace
{
// Pass true for points that have been through MultiplyPoints, as those from HitCup and HitLetter
// have, and false for values taken straight from the rules.
void AddPoints(int points, bool alreadyMultiplied)
{
    GameManager::GetInstance().GetCurrentTableScore().ModifyPoints(points, alreadyMultiplied);
}

void ScoreBlast(const PieceRules& rules, int piecesDestroyed)
{
    // Returning here also keeps the sound from playing when the blast took no piece of this kind.
    // Three pegs score 3 * 150 = 450 in one call.
    if (piecesDestroyed == 0)
        return;
    AddPoints(rules.blastPoints * piecesDestroyed, false);
    PlaySound(rules.destroyedSound);
}
} // namespace

void Table::ResolveCatapulticBeanCollision(Ball& bean, const BeanHit& hit, const GameContext& context)
{
    // CollectWithMissile acts on what it finds, so it stands last and is not reached while the
    // bean is still leaving the muzzle. When all three fail, the bean explodes, even against
    // something it cannot destroy.
    if (IsLeavingMuzzle(bean, hit) || hit.object->Is<GameObjectChangerWheel>() ||
        CollectWithMissile(bean, hit, context))
        return;

    DestroyPiecesAround(bean.GetLocalPosition());
    Explode(bean, SPOTEFFECT_EXPLOSION1);
}

void Table::ResolveRocketCollision(Ball& bean, const BeanHit& hit, const GameContext& context)
{
    if (Breakable* piece = AsMissileTarget(*hit.object))
    {
        const PieceRules& rules = GetPieceRules(*piece);
        // The piece is merely made inactive, so its metal can still be read for the score below.
        // The rocket itself stays in play and flies on.
        DestroyPiece(*piece);
        AddPoints(rules.GetStrike(*piece).points, false);
        PlaySound(rules.destroyedSound);
    }
    else if (hit.object == this || hit.object->Is<GameObjectBouncer>())
    {
        // The table itself and bouncers are what end a rocket's flight.
        Explode(bean, SPOTEFFECT_EXPLOSION2);
    }
    else
    {
        // The result is not needed, because the rocket carries on whether or not there was
        // something to collect.
        CollectWithMissile(bean, hit, context);
    }
}

/// Cups, letters and boxes treat a missile like any bean. Returns whether the hit was on one of those.
bool Table::CollectWithMissile(Ball& bean, const BeanHit& hit, const GameContext& context)
{
    if (GameObjectCupHolder* cup = GetCatchingCup(bean, hit))
    {
        AddPoints(HitCup(bean, *cup).points, true);
        // True even if the cup was not collecting and HitCup did nothing, so a catapultic bean
        // does not explode in a catch zone.
        return true;
    }
    if (auto* letter = hit.object->As<GameObjectCollectableLetter>())
    {
        AddPoints(HitLetter(*letter).points, true);
        return true;
    }
    if (auto* pickup = hit.object->As<GameObjectPickup>(); pickup && pickup->IsVisible())
    {
        HitPickup(bean, *pickup);
        // HitPickup decides by whether the box was open before this hit, so the box is told of the
        // collision afterwards, in the same order as in ResolveCollision.
        pickup->ProcessCollision(bean, context.GetCurrentTime());
        return true;
    }
    return false;
}

void Table::DestroyPiecesAround(const Vec3& centre)
{
    int pegs = 0;
    int blocks = 0;
    for (GameObject* object : GetGameObjects())
    {
        Breakable* piece = AsMissileTarget(*object);
        // Measured to the piece's centre, with the edge of the blast left out: a piece 120 across
        // and 160 up is at 40000, exactly 200 squared, and survives.
        if (piece && Vec3::GetDistanceSquared(piece->GetLocalPosition(), centre) < kBlastRadius * kBlastRadius)
        {
            DestroyPiece(*piece);
            // Pieces are counted here and scored after the loop, which gives one sound for each
            // kind instead of one per piece.
            ++(piece->Is<GameObjectPeg>() ? pegs : blocks);
        }
    }
    ScoreBlast(kPegRules, pegs);
    ScoreBlast(kBlockRules, blocks);
}

void Table::DestroyPiece(Breakable& piece)
{
    PlayEffectAt(piece.GetLocalPosition(), SPOTEFFECT_DESTROYEXPLOSION);
    // Nothing is removed from the table's list, so DestroyPiecesAround can call this while walking
    // through it.
    piece.SetActive(false);
}

void Table::Explode(Ball& bean, ESpotEffect explosion)
{
    WaitForEvent(PlayEffectAt(bean.GetLocalPosition(), explosion));
    // The bean's frame is kept by address, so the bean must outlive the event. UpdateEvent drops
    // the pointer when the effect ends, and LetGoOfBeans does so on a reset.
    m_locationOfInterest = &bean.GetFrame();
    StopTrail(bean);
    bean.SetActive(false);
}
