/*
 * Runs a table: it places objects, updates and draws them, keeps the clock and clears everything
 * away at the end. A placed object is in `m_objects`, and also in `m_liveObjects` if it is not
 * static; updates go through the second list alone. Both lists hold bare pointers, while
 * `m_ownedObjects` keeps alive what came through `AddGameObject`. Removal takes an object out of
 * the two lists but leaves its ownership as it is, so its memory lasts until `Terminate`.
 */
#include "Table/GameObjectTableBase.h"

#include "Console/OS.h"
#include "Engine/Animation/AnimationSystem.h"
#include "Engine/Core/Maths.h"
#include "Engine/Effects/EffectManager.h"
#include "Engine/Resources/ResourceFactory.h"
#include "GFX/Renderer.h"
#include "Game/GameContext.h"
#include "Game/GameManager.h"
#include "Table/Objects/GameObjectCupHolder.h"
#include "Table/Objects/GameObjectRecipeMixer.h"

#include <algorithm>
#include <array>
#include <cassert>

namespace
{
constexpr Vec3 kBonusBarPosition{749.0f, 229.0f, -3.0f};
constexpr float kBackgroundDepth = 1.0f;
constexpr float kWallRestitution = 1.0f;
constexpr float kBumperRestitution = 0.5f;
constexpr int kGrandMasterBeansPerCup = 3;

// Searches first, since the object need not be in the list: a static one is missing from
// `m_liveObjects`.
void Erase(GameObjectTableBase::ObjectList& list, GameObject& object)
{
    if (const int index = list.Find(&object); index >= 0)
        list.Remove(index);
}
} // namespace

const char* GameObjectTableBase::GetThemeName(ETableTheme theme)
{
    assert(theme >= 0 && theme < std::ssize(s_pThemeNames));
    return s_pThemeNames[theme];
}

void GameObjectTableBase::Initialise()
{
    // The walls come first, because the physics shape set below is their wall group.
    m_walls.Initialise(GetFrame());
    m_spotEffects.Initialise();
    m_bonusBar.Initialise(kBonusBarPosition);
    GetFrame().AttachFrame(m_bonusBar.GetFrame());
    PhysicsObject::Initialise(nullptr, m_walls.GetWallGroup());
    SetRestitutionFactor(kWallRestitution);
}

void GameObjectTableBase::Terminate()
{
    // First, for they may point to the objects and beans that are about to go.
    AnimationSystem::GetInstance().StopAll();
    EffectManager::GetInstance().StopAll();

    // This includes objects that belong to the caller, which are terminated here but not
    // destroyed.
    for (GameObject* object : m_objects)
        object->Terminate();
    // Both lists are emptied before the owners destroy the objects, so that they are not left
    // pointing to freed memory.
    m_objects.Clear();
    m_liveObjects.Clear();
    m_ownedObjects.clear();

    m_walls.Terminate();
    m_spotEffects.Terminate();
    m_bonusBar.Terminate();
    m_background.reset();
    m_hopper.Terminate();
    PhysicsObject::Terminate();
}

void GameObjectTableBase::Update(const GameContext& context)
{
    for (GameObject* object : m_liveObjects)
        if (object->IsActive())
            object->Update(context);

    // The clock counts play alone: time spent in other states, or while it is stopped, is not
    // added later.
    if (!m_clockStopped && context.GetGameState() == GameContext::PLAYSTATE_PLAYING)
        m_timeElapsed += context.GetTimeDelta();
}

void GameObjectTableBase::Render(GFX::Renderer& renderer)
{
    if (m_background)
    {
        Matrix44 behind;
        behind.SetTransform(0.0f, 0.0f, kBackgroundDepth);
        renderer.RenderBackground(*m_background, behind);
    }
    // Placed objects are asked to draw themselves whether active or not, unlike in `Update`.
    for (GameObject* object : m_objects)
        object->Render(renderer);
}

float GameObjectTableBase::GetRestitutionFactor(const CollidableObject* shape) const
{
    // A bumper answers 0.5. Other shapes get the base class's answer, for which `Initialise` has
    // set a factor of 1.
    return m_walls.IsBumper(shape) ? kBumperRestitution : PhysicsObject::GetRestitutionFactor(shape);
}

void GameObjectTableBase::ResetTable()
{
    GameManager::GetInstance().GetScoringSystem().Reset();
    m_clockStopped = false;
    m_timeElapsed = Time();
    StopManualAnimations();
}

GameObject* GameObjectTableBase::AddGameObject(std::unique_ptr<GameObject> object)
{
    // With 149 objects placed the next one is refused here, while `PlaceGameObject` would still
    // take it as the 150th.
    if (GetNumGameObjects() >= kMaxObjects - 1)
    {
        OSReport("The table is full: a %s is left out\n", object->GetTypeId());
        return nullptr;
    }
    // Placed before the move, which empties `object`. The pointers kept by the lists stay good,
    // since the object itself does not move in memory.
    PlaceGameObject(*object);
    return m_ownedObjects.emplace_back(std::move(object)).get();
}

bool GameObjectTableBase::PlaceGameObject(GameObject& object)
{
    if (m_objects.IsFull())
        return false;

    // Comes after the check for room, so that an object that is turned away has no influence on
    // the hopper.
    NoteWantedColours(object);
    auto* cup = object.As<GameObjectCupHolder>();
    if (cup && GameManager::GetInstance().GetGameMode() == GAMEMODE_GRANDMASTER)
        cup->SetNumBeansNeeded(kGrandMasterBeansPerCup);

    GetFrame().AttachFrame(object.GetFrame());
    m_objects.Append(&object);
    // Decided once, here: an object that answers differently later is not moved between the lists.
    if (!object.IsStatic())
        m_liveObjects.Append(&object);
    return true;
}

void GameObjectTableBase::RemoveGameObject(GameObject& object)
{
    // Returning here also keeps the frame of a stranger from being detached.
    if (m_objects.Find(&object) < 0)
        return;
    GetFrame().DetachFrame(object.GetFrame());
    Erase(m_objects, object);
    Erase(m_liveObjects, object);
}

Ball* GameObjectTableBase::AddBean(EBeanType type, const Vec3& position, bool keepAsTemplate)
{
    auto bean = std::make_unique<Ball>();
    bean->Initialise(type, position);
    GetFrame().AttachFrame(bean->GetFrame());
    return m_hopper.AddBeanToHopper(std::move(bean), keepAsTemplate);
}

bool GameObjectTableBase::HasOnlyRainbowCups() const
{
    return std::ranges::all_of(ObjectsOfKind<GameObjectCupHolder>(),
                               [](const GameObjectCupHolder& cup) { return cup.GetBeanType() == CUPBEANTYPE_RAINBOW; });
}

void GameObjectTableBase::StopManualAnimations()
{
    for (GameObjectRecipeMixer& mixer : ObjectsOfKind<GameObjectRecipeMixer>())
        mixer.SetAnimating(false);
    for (GameObjectCupHolder& cup : ObjectsOfKind<GameObjectCupHolder>())
    {
        cup.SetConstantAnimation(false);
        cup.SetFlapState(FLAPSTATE_OPEN, false);
    }
}

int GameObjectTableBase::PlaySpotEffect(GFX::Frame* parent, ESpotEffect kind, float rotationDegrees,
                                        const Vec3& position, const Colour& colour)
{
    // The pool wants radians: 90 degrees are passed on as about 1.57.
    return m_spotEffects.Play(parent ? *parent : GetFrame(), kind, Maths_DegreesToRadians(rotationDegrees), position,
                              colour);
}

void GameObjectTableBase::InitialiseBackground(std::string_view textureId, int width, int height)
{
    m_background = ResourceFactory::GetInstance().CreateBackground(textureId, width, height);
    GetFrame().AttachFrame(m_background->GetFrame());
}

void GameObjectTableBase::NoteWantedColours(GameObject& object)
{
    if (const auto* cup = object.As<GameObjectCupHolder>())
    {
        // The cast relies on cup types having the same numbers as the bean types they ask for.
        m_hopper.SetBiasedBean(static_cast<EBeanType>(cup->GetBeanType()));
    }
    else if (const auto* mixer = object.As<GameObjectRecipeMixer>())
    {
        m_hopper.SetBiasedBean(mixer->GetBeanColourLeft());
        m_hopper.SetBiasedBean(mixer->GetBeanColourRight());
    }
}
