/*
 * Plays a game in which beans and other objects are shot one by one from hidden cannons into a
 * ring, for the player to stab. The objects wait in `m_minigameObjects`, apart from the base
 * class's list, and `m_nextObject` walks through them in order. `Update` moves the beans in
 * flight, launches what is due by slots or by interval, and then notes whether all is over.
 * `StabAtTable` takes objects out of play and scores the beans. `ResetTable` rewinds all this and
 * counts the beans, so it belongs after the objects have been added.
 */
#include "Table/GameObjectTableMinigame.h"

#include "Console/OS.h"
#include "Engine/Core/Maths.h"
#include "Engine/Core/Random.h"
#include "Engine/Effects/EffectManager.h"
#include "Game/GameContext.h"
#include "Game/Helpers.h"
#include "Game/Sounds.h"
#include "Table/Effects/Caption.h"
#include "Table/Objects/Ball.h"
#include "Table/Objects/GameObjectCannon.h"
#include "Table/Physics/ShapeTest.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr int kWidth = 800;
constexpr int kHeight = 600;
constexpr Vec3 kRingCentre(400.0f, 300.0f, -1.0f);
constexpr Vec3 kRingScale(1.37f, 1.0f, 1.0f);
constexpr float kRingRadius = 265.0f;
constexpr float kSeparation = 0.01f;

constexpr float kShortestInterval = 0.001f;
constexpr Vec3 kLaunchOffset(0.0f, 0.0f, -2.0f);
constexpr float kBeanDepth = -5.0f;
constexpr float kLeastSpin = 2.5f;
constexpr float kSpinRange = 2.5f;
constexpr Time kBeanLife(5000);
constexpr Time kBadBeanLife(7000);

constexpr float kStabRadius = 25.0f;
constexpr float kSpoilRadius = 90.0f;
constexpr Vec3 kSplashOffset(0.0f, 0.0f, -3.0f);

/// Null for anything but a bean in flight.
Ball* GetFlyingBean(const GameObjectTableMinigame::MinigameObject& entry)
{
    return entry.object->IsActive() ? entry.object->As<Ball>() : nullptr;
}

bool IsOffScreen(const Vec3& position)
{
    return position.x() < 0.0f || position.x() > kWidth || position.y() < 0.0f || position.y() > kHeight;
}

// The spin is between 2.5 and 5, in either direction. Bad beans last 7 seconds, others 5.
void SetSpinAndLife(Ball& bean, Random& random)
{
    const float spin = kLeastSpin + random.GetFloat(0.0f, kSpinRange);
    bean.SetRotationSpeed(random.GetBool() ? -spin : spin);
    bean.SetTimeToDie(IsBadBean(bean.GetBeanType()) ? kBadBeanLife : kBeanLife);
}

void Fire(GameObjectCannon& cannon, GameObject& object, Random& random)
{
    // The angle is drawn around the default one and not the last one, so shots do not drift. It is
    // set before `GetCannonDir` is read below.
    const float range = cannon.GetRotationRange();
    cannon.SetRotation(cannon.GetDefaultRotation() + random.GetFloat(-range, range));
    const float speed = cannon.GetRandomLaunchSpeed();

    object.SetLocalPosition(cannon.GetLocalPosition() + kLaunchOffset);
    object.SetActive(true);
    object.SetVisible(true);
    // Other objects are just put in place and shown; `MoveBean` is not called for them either.
    if (auto* bean = object.As<Ball>())
    {
        SetSpinAndLife(*bean, random);
        bean->SetDirection(cannon.GetCannonDir());
        bean->SetSpeed(speed);
    }
}
} // namespace

void GameObjectTableMinigame::Initialise()
{
    GameObjectTableBase::Initialise();
    m_minigameParameters = {};
    m_launcherSlots.Clear();
    m_ringFrame.SetLocalPosition(kRingCentre);
    GetFrame().AttachFrame(m_ringFrame);
    m_ring.Initialise(m_ringFrame, kRingScale, kRingRadius);
    GetBonusBar().SetActive(false);
}

void GameObjectTableMinigame::Terminate()
{
    // These point to cannons that the base class is about to destroy.
    m_cannons.Clear();
    GameObjectTableBase::Terminate();
    // Waits until the base class has stopped the effects and animations, which may point to these
    // objects.
    m_minigameObjects.clear();
    m_launcherSlots.Clear();
    m_nextObject = 0;
    m_ring.Terminate();
    m_ringFrame.DetachAll();
}

void GameObjectTableMinigame::SetGameObject(ETableTheme theme)
{
    GameObjectTableBase::SetGameObject(theme);
    InitialiseBackground("TABLE", kWidth, kHeight);
    ResetTable();
}

void GameObjectTableMinigame::ResetTable()
{
    for (const auto& [object, beanType] : m_minigameObjects)
    {
        object->Reset();
        object->SetVisible(true);
        object->SetActive(false);
        // `SpoilBeansAround` may have changed the bean, so it gets back the type noted in its
        // entry.
        if (auto* bean = object->As<Ball>())
            bean->SetBeanType(beanType);
    }
    // Runs backwards because a removal shortens the list.
    for (int i = GetNumGameObjects() - 1; i >= 0; --i)
    {
        if (GetGameObject(i).Is<Ball>())
            RemoveGameObject(GetGameObject(i));
    }

    m_launchTimer->Reset();
    m_nextObject = 0;
    m_slotIndex = 0;
    // The count goes by the beans' present types, so it has to wait until the loop above has
    // restored them.
    m_beansAtStart = GetNumMiniGameBeans();
    m_beansLaunched = 0;
    m_beansGrabbed = 0;
    m_allBeansDone = false;
    m_missSound.Forget();
}

GameObject* GameObjectTableMinigame::AddGameObject(std::unique_ptr<GameObject> object)
{
    GameObject* added = GameObjectTableBase::AddGameObject(std::move(object));
    if (auto* cannon = added ? added->As<GameObjectCannon>() : nullptr)
    {
        cannon->SetVisible(false);
        // A cannon too many remains on the table, but is not among those chosen to fire.
        if (m_cannons.IsFull())
            OSReport("A minigame has more than %d cannons; the rest stay silent.\n", kMaxCannons);
        else
            m_cannons.Append(cannon);
    }
    return added;
}

void GameObjectTableMinigame::AddMinigameObject(std::unique_ptr<GameObject> object)
{
    // The object is destroyed on return, since nothing else owns it.
    if (m_minigameObjects.size() == kMaxObjects)
    {
        OSReport("A minigame has more than %d objects to launch; the rest are left out.\n", kMaxObjects);
        return;
    }

    object->SetActive(false);
    // The object does not pass through `PlaceGameObject`, so its frame is attached here, and this
    // class updates and draws it itself.
    GetFrame().AttachFrame(object->GetFrame());
    auto* bean = object->As<Ball>();
    if (bean && IsColouredBean(bean->GetBeanType()))
        bean->SetBeanType(static_cast<EBeanType>(Random().GetInt(BEANTYPE_GREEN, BEANTYPE_PURPLE)));
    // Noted after the colour has been drawn, so that a reset brings back the same one.
    m_minigameObjects.push_back({std::move(object), bean ? bean->GetBeanType() : BEANTYPE_NONE});
}

void GameObjectTableMinigame::AddLauncherSlot(const LauncherSlot& slot)
{
    if (m_launcherSlots.IsFull())
        OSReport("A minigame has more than %d launcher slots; the rest are left out.\n", kMaxLauncherSlots);
    else
        m_launcherSlots.Append(slot);
}

void GameObjectTableMinigame::SetMinigameParameters(const MinigameParameters& parameters)
{
    m_minigameParameters = parameters;
    // Not-a-number would slip through the comparison, so it is asked about separately.
    // `LaunchByInterval` divides by the interval, which must therefore stay clear of zero.
    if (!std::isfinite(parameters.launchInterval) || parameters.launchInterval < kShortestInterval)
    {
        OSReport("A minigame's launch interval is not above 0; the default is used.\n");
        m_minigameParameters.launchInterval = MinigameParameters().launchInterval;
    }
}

void GameObjectTableMinigame::RandomiseAllBeans()
{
    // Colours are dealt in turn from a random start, which spreads them evenly. This changes just
    // the noted types: the beans take them on at the next `ResetTable`.
    int colour = Random().GetInt(BEANTYPE_GREEN, BEANTYPE_PURPLE);
    for (auto entry = m_minigameObjects.rbegin(); entry != m_minigameObjects.rend(); ++entry)
    {
        if (!IsBadBean(entry->beanType))
            entry->beanType = static_cast<EBeanType>(colour++ % kNumBeanColours);
    }
}

// A bean that has been spoiled no longer counts.
int GameObjectTableMinigame::GetNumMiniGameBeans() const
{
    const auto isColouredBean = [](const MinigameObject& entry) {
        const auto* bean = entry.object->As<Ball>();
        return bean && IsColouredBean(bean->GetBeanType());
    };
    return static_cast<int>(std::ranges::count_if(m_minigameObjects, isColouredBean));
}

void GameObjectTableMinigame::Update(const GameContext& context)
{
    // Moving comes before launching, so a bean launched in this update stays at its cannon until
    // the next one.
    for (const MinigameObject& entry : m_minigameObjects)
    {
        if (Ball* bean = GetFlyingBean(entry))
            MoveBean(*bean, context);
    }

    if (context.GetGameState() == GameContext::PLAYSTATE_PLAYING)
    {
        if (m_launcherSlots.IsEmpty())
            LaunchByInterval(context);
        else
            LaunchBySlots(context);
    }
    // Asked after the launches, so that a last bean launched just now still counts as in flight.
    m_allBeansDone = HasLaunchedAll() && std::ranges::none_of(m_minigameObjects, GetFlyingBean);

    GameObjectTableBase::Update(context);
    for (const MinigameObject& entry : m_minigameObjects)
    {
        if (entry.object->IsActive())
            entry.object->Update(context);
    }
}

void GameObjectTableMinigame::Render(GFX::Renderer& renderer)
{
    GameObjectTableBase::Render(renderer);
    for (const MinigameObject& entry : m_minigameObjects)
    {
        if (entry.object->IsActive())
            entry.object->Render(renderer);
    }
    // Drawn last, so that the effects come after the objects they belong to.
    EffectManager::GetInstance().RenderID(renderer, GAMEEFFECT_TABLE);
}

/// Beans fly straight. The ring lets them in, and turns back those that try to leave.
void GameObjectTableMinigame::MoveBean(Ball& bean, const GameContext& context)
{
    Vec3 position = bean.GetLocalPosition();
    Vec3 direction = bean.GetDirection();

    CollisionResult result;
    const bool touchesRing = m_ring.CheckCollision(bean.GetSphere(), &result);
    // A bean is leaving if one step along its direction takes it further from the centre. A bean
    // on its way in touches the ring too, but gets closer and is let through.
    if (touchesRing &&
        Vec3::GetDistanceSquared(position + direction, kRingCentre) > Vec3::GetDistanceSquared(position, kRingCentre))
    {
        // Mirrors the direction on the normal: (1, 0) with a normal of (-1, 0) becomes (-1, 0).
        direction = (direction + result.normal * (2.0f * Vec3::dotProduct(result.normal, -direction))).Normalised();
        // Sets the bean clear of the ring by its radius and a little more, rather than leaving it
        // sunk in.
        position = result.contact + result.normal * (bean.GetRadius() + kSeparation);
        bean.ProcessCollision(*this, context.GetCurrentTime());
    }

    position += direction * bean.GetSpeed() * context.GetTimeDeltaSeconds();
    // Touching the ring spares a bean this test for the moment. Otherwise it applies from the
    // first move on, so a cannon outside the picture loses its beans unless that move brings them
    // in.
    if (!touchesRing && IsOffScreen(position))
        bean.LeavePlay();

    // Beans share one depth and their direction stays flat, whatever the cannon gave them.
    bean.SetLocalPosition(position.x(), position.y(), kBeanDepth);
    bean.SetDirection(Vec3(direction.x(), direction.y(), 0.0f));
}

void GameObjectTableMinigame::LaunchBySlots(const GameContext& context)
{
    m_launchTimer->UpdateTimer();
    // The delay counts from the launch before. `LaunchObject` must come before the step to the
    // next slot, because `ChooseCannon` reads `m_slotIndex`. When nothing is left to launch, the
    // slot stays as it is.
    if (m_launchTimer->GetTimeSinceStart() >= m_launcherSlots[m_slotIndex].delay && LaunchObject(context))
    {
        m_launchTimer->Reset();
        m_slotIndex = (m_slotIndex + 1) % m_launcherSlots.GetSize();
    }
}

/// A bean leaves each time that the clock passes a multiple of the interval.
void GameObjectTableMinigame::LaunchByInterval(const GameContext& context)
{
    const auto intervalsAt = [this](Time time) {
        return Maths_ToInt(time.TimeInSecondsAsFloat() / m_minigameParameters.launchInterval);
    };

    const Time now = context.GetStateTime();
    // With an interval of 0.5 s, a step from 0.98 s to 1.02 s goes from 1 whole interval to 2, so
    // one bean is due. A long step can make several due at once. Comparing two absolute times
    // leaves no remainder to carry over.
    int due = intervalsAt(now + context.GetTimeDelta()) - intervalsAt(now);
    while (due > 0 && LaunchObject(context))
        --due;
}

bool GameObjectTableMinigame::LaunchObject(const GameContext& context)
{
    if (HasLaunchedAll())
        return false;

    // The step to the next object is taken even when there is no cannon, so a skipped bean counts
    // as launched and the game can still end.
    GameObject& object = *m_minigameObjects[m_nextObject++].object;
    if (GameObjectCannon* cannon = ChooseCannon(context.GetRandom()))
        Fire(*cannon, object, context.GetRandom());
    else
        OSReport("A minigame has no cannon; its bean is skipped.\n");

    if (const auto* bean = object.As<Ball>(); bean && IsColouredBean(bean->GetBeanType()))
        ++m_beansLaunched;
    return true;
}

GameObjectCannon* GameObjectTableMinigame::ChooseCannon(Random& random) const
{
    if (m_cannons.IsEmpty())
        return nullptr;

    if (!m_launcherSlots.IsEmpty())
    {
        const int index = m_launcherSlots[m_slotIndex].cannonIndex;
        // A number without a cannon falls through to a random pick, so the launch is not lost.
        if (index >= 0 && index < m_cannons.GetSize())
            return m_cannons[index];
        OSReport("A launcher slot names cannon %d, which the minigame lacks; another fires instead.\n", index);
    }
    return m_cannons[random.GetInt(0, m_cannons.GetSize())];
}

bool GameObjectTableMinigame::StabAtTable(float x, float y)
{
    GFX::Frame stabFrame;
    GetFrame().AttachFrame(stabFrame);
    stabFrame.SetLocalPosition(x, y, kRingCentre.z());
    CollidableSphere stab;
    stab.Initialise(stabFrame, kStabRadius);

    bool hitAnything = false;
    // There is no early exit: one stab takes everything within its reach.
    for (const MinigameObject& entry : m_minigameObjects)
    {
        GameObject& object = *entry.object;
        const CollidableObject* shape = GetShapeOf(object);
        if (!object.IsActive() || !shape || !Touches(*shape, stab))
            continue;

        hitAnything = true;
        // Made inactive before `GrabBean`, so that `SpoilBeansAround` passes over what this stab
        // has already taken.
        object.SetActive(false);
        object.SetVisible(false);
        if (auto* bean = object.As<Ball>())
            GrabBean(*bean);
    }

    if (!hitAnything)
        m_missSound.Play(SOUND_SWISH);
    return hitAnything;
}

/// A coloured bean counts; any other takes one back.
void GameObjectTableMinigame::GrabBean(Ball& bean)
{
    const EBeanType type = bean.GetBeanType();
    const bool good = IsColouredBean(type);
    bean.LeavePlay();
    // The count does not go below zero: a bad bean stabbed at 0 leaves it at 0.
    m_beansGrabbed = std::max(m_beansGrabbed + (good ? 1 : -1), 0);
    PlaySound(good ? SOUND_BEAN_GRABBED : SOUND_BAD_BEAN_STABBED);
    PlaySpotEffect(&bean.GetFrame(), SPOTEFFECT_CHANGERSPLASH, 0.0f, kSplashOffset, Helper_GetBeanColour(type));
    // Entries are handled in launch order, so a coloured bean spoiled here and reached later by
    // the same stab counts as a bad one.
    if (type == BEANTYPE_BAD_LARGE)
        SpoilBeansAround(bean);
}

// The beans it reaches become small bad ones. They do not spoil others in their turn, since
// `GrabBean` calls this for a large one alone.
void GameObjectTableMinigame::SpoilBeansAround(Ball& badBean)
{
    CollidableSphere reach;
    reach.Initialise(badBean.GetFrame(), kSpoilRadius);

    for (const MinigameObject& entry : m_minigameObjects)
    {
        Ball* bean = GetFlyingBean(entry);
        if (bean && IsColouredBean(bean->GetBeanType()) && reach.CheckCollision(bean->GetSphere()))
        {
            bean->SetBeanType(BEANTYPE_BAD_SMALL);
            PlaySpotEffect(&bean->GetFrame(), SPOTEFFECT_CHANGERSPLASH, 0.0f, Vec3(),
                           Helper_GetBeanColour(badBean.GetBeanType()));
        }
    }
}
