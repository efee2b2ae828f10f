/*
 * Runs a table from setup through each step and drawing to reset and teardown. Update steps the
 * beans first, which is when hits are resolved, and then lets the mixers, the awaited event, the
 * bonus bar, the hopper and the base class follow. Hit code starts an event through WaitForEvent,
 * and UpdateEvent watches it and directs the camera until it ends. Beans and objects are referred
 * to by plain pointers, so these must be dropped before their targets go.
 */
#include "Table/Table.h"

#include "Engine/Core/Random.h"
#include "Engine/Effects/EffectManager.h"
#include "Game/GameContext.h"
#include "Table/Objects/GameObjectBlock.h"
#include "Table/Objects/GameObjectCollectableLetter.h"
#include "Table/Objects/GameObjectPeg.h"

#include <algorithm>

namespace
{
constexpr Vec3 kCannonPosition(400.0f, 80.0f, -1.0f);
constexpr float kCannonRange = 0.84f;
constexpr float kCannonMinSpeed = 350.0f;
constexpr float kCannonMaxSpeed = 1450.0f;

constexpr Time kLastBeanCaptionTime(3000);
constexpr int kStepsBetweenGlints = 60;
constexpr Vec3 kInFrontOfObject(0.0f, 0.0f, -3.0f);

/// By `GameObjectBlock::EBlockType`.
constexpr ESpotEffect kBlockGlints[] = {SPOTEFFECT_STRAIGHTBLOCKGLINT, SPOTEFFECT_SKEWEDBLOCKGLINT,
                                        SPOTEFFECT_CURVEDBLOCKGLINT};
} // namespace

void Table::Initialise()
{
    GetFrame().Clear();
    m_decor.Initialise(GetFrame());
    GetTableActiveQueue().Initialise();
    m_cameraRequest = CAMERAREQUEST_NONE;
    m_stepsSinceGlint = 0;
    // With no HUD, FlyLetterToHud does nothing and the letter is still collected and scored.
    m_hud = nullptr;
    GameObjectTableBase::Initialise();
}

void Table::Terminate()
{
    // Moves and particles can refer to objects as well as beans, so they are cleared before the
    // base class terminates.
    LetGoOfBeans();
    m_physics.Clear();
    m_texts.Clear();
    m_decor.Terminate();
    GameObjectTableBase::Terminate();
}

void Table::SetGameObject(ETableTheme theme, int tableNumber)
{
    m_tableNumber = tableNumber;
    InitialiseBackground("TABLE", static_cast<int>(BeanPhysics::kFieldWidth),
                         static_cast<int>(BeanPhysics::kFieldHeight));
    // The cannon becomes one of the table's own objects, which is why IsPlayable asks for more
    // than one.
    PlaceGameObject(m_cannon);
    m_cannon.Initialise(kCannonPosition, 0.0f, kCannonRange, kCannonMinSpeed, kCannonMaxSpeed);

    m_lastBeanCaption.SetupEffect(MakeCaption(GetText(TEXT_LAST_BEAN), kLastBeanCaptionTime, GetCaptionColour(theme)));
    m_lastBeanCaption.SetPosition(kScreenCentre);
    // The overload that takes the theme alone, not a call back into this method.
    SetGameObject(theme);
}

void Table::ResetTable()
{
    LetGoOfBeans();
    m_texts.Clear();
    GameObjectTableBase::ResetTable();
    for (GameObject* object : GetGameObjects())
        object->Reset();

    // This must stay below LetGoOfBeans, which has emptied the list of active beans and the moves
    // that refer to them.
    GetHopper().ResetBeans();
    GetHopper().SetFirstBeanRotation(0.0f);
    GetBonusBar().Stop();
    GetBonusBar().Reset();
    m_decor.Reset();

    m_combo.Reset();
    m_mixerStage = MixerStage::Idle;
    m_launcherMode = LAUNCHERMODE_NORMAL;
    m_cupsFilled = 0;
    // CatchBean pays the first-shot bonus while this count is 1, so clearing it makes the bonus
    // available again.
    m_launchCount = 0;
    m_beansUsed = 0;
    m_beansDownGates = 0;
}

/// The hopper is about to destroy beans, so nothing here may go on pointing to one.
void Table::LetGoOfBeans()
{
    m_moves.Clear();
    m_particles.Clear();
    m_activeBeans.Clear();
    m_swallowingCup = nullptr;
    m_locationOfInterest = nullptr;
    // Without an awaited effect UpdateEvent returns at once, so an event from before the reset
    // cannot send the camera back later.
    m_eventEffect.reset();
}

void Table::Update(const GameContext& context)
{
    // All beans are stepped before any is settled or updated, so the later passes work from the
    // outcome of the whole step.
    for (Ball* bean : m_activeBeans)
        StepBean(*bean, context);
    SettleBeans();
    for (Ball* bean : m_activeBeans)
        bean->Update(context);

    UpdateMixers();
    // Coming after the beans' steps, this already sees an explosion or a catch that began in the
    // same update.
    UpdateEvent();
    m_decor.KeepFansTurning();
    UpdateBonusBar(context);
    GetHopper().Update(context);
    UpdateGlint();
    UpdateLauncherMode(context.GetTimeDelta());
    GetTableActiveQueue().Update();
    GameObjectTableBase::Update(context);
}

void Table::Render(GFX::Renderer& renderer)
{
    GameObjectTableBase::Render(renderer);
    GetHopper().Render(renderer);
    m_decor.RenderFansAndMasks(renderer);
    GetBonusBar().Render(renderer);
    EffectManager::GetInstance().RenderID(renderer, GAMEEFFECT_TABLE);
    m_decor.RenderDoor(renderer);
    for (Ball* bean : m_activeBeans)
        bean->Render(renderer);
}

bool Table::IsPlayable() const
{
    const bool hasMoreThanTheCannon = GetNumGameObjects() > 1;
    // Once a bean has been launched the table stays playable with an empty hopper, since the last
    // beans may still be in play.
    return hasMoreThanTheCannon && (m_launchCount > 0 || GetHopper().GetBeansRemaining() > 0);
}

bool Table::HasCollectedAllLetters() const
{
    // A table without letters counts as complete, because all_of is true for an empty range.
    return std::ranges::all_of(ObjectsOfKind<GameObjectCollectableLetter>(), &GameObjectCollectableLetter::IsCollected);
}

bool Table::HasDestroyedAllItems() const
{
    // Destroyed pieces stay in the list as inactive objects, so the active flag is what tells them
    // apart. A table that has no pegs or blocks passes too.
    return std::ranges::none_of(GetGameObjects(),
                                [](GameObject* object) { return object->IsActive() && Breakable::From(*object); });
}

void Table::ShowAllLetters()
{
    for (GameObjectCollectableLetter& letter : ObjectsOfKind<GameObjectCollectableLetter>())
    {
        // Both flags are needed: HitLetter ignores a letter that is not visible, and ObstacleList
        // passes over one that is not active.
        letter.SetVisible(true);
        letter.SetActive(true);
    }
}

void Table::PlayBonusTextEffect(const Vec3& position, std::wstring_view text, EGameEffectID renderId)
{
    // While the clock is stopped the text is dropped, not queued; the points it would have shown
    // are scored elsewhere and are unaffected.
    if (!IsClockStopped())
        m_texts.Play(position, text, renderId, GetTheme());
}

void Table::WaitForEvent(int effectHandle)
{
    // One effect is awaited at a time, so a later call replaces an earlier one and the camera
    // returns when the newest ends. The point to watch is set separately by the caller, as Explode
    // does.
    m_eventEffect = effectHandle;
    m_cameraRequest = CAMERAREQUEST_WATCH;
}

void Table::UpdateEvent()
{
    // The camera request is left alone here, so one made without an effect, as HitMixer does, is
    // not overwritten.
    if (!m_eventEffect)
        return;

    // The watch request is renewed at each step while the effect runs. The step that finds it
    // finished asks for the return once and clears the handle, so later steps ask for nothing.
    if (EffectManager::GetInstance().IsEffectActive(*m_eventEffect))
    {
        m_cameraRequest = CAMERAREQUEST_WATCH;
        return;
    }
    m_eventEffect.reset();
    m_locationOfInterest = nullptr;
    m_cameraRequest = CAMERAREQUEST_RETURN;
}

/// Every second or so, one object chosen at random catches the light.
void Table::UpdateGlint()
{
    // The count is raised before the test, so 60 calls return here and the 61st goes on to choose
    // an object.
    if (++m_stepsSinceGlint <= kStepsBetweenGlints)
        return;
    m_stepsSinceGlint = 0;

    GameObject& object = GetGameObject(Random().GetInt(0, GetNumGameObjects()));
    // No second object is drawn in place of an inactive one. The counter is already back at 0, so
    // the next chance comes 61 steps later, and glints grow rarer as pieces are destroyed.
    if (!object.IsActive())
        return;

    // A letter must also be visible, or its glint would give away where it is hidden. The block's
    // type indexes kBlockGlints directly, so a new type needs an entry there.
    if (object.Is<GameObjectPeg>())
        PlayEffectOn(object, SPOTEFFECT_PEGGLINT);
    else if (const auto* block = object.As<GameObjectBlock>())
        PlayEffectOn(object, kBlockGlints[block->GetBlockType()], COLOUR_WHITE, block->GetRotationInDegrees());
    else if (object.Is<GameObjectCollectableLetter>() && object.IsVisible())
        PlayEffectOn(object, SPOTEFFECT_COINGLINT);
}

int Table::PlayEffectOn(GameObject& object, ESpotEffect kind, const Colour& colour, float degrees)
{
    // Tied to the object's frame, with the position as an offset from it.
    return PlaySpotEffect(&object.GetFrame(), kind, degrees, kInFrontOfObject, colour);
}

int Table::PlayEffectAt(const Vec3& position, ESpotEffect kind, const Colour& colour)
{
    // Without a frame the position stands by itself, so the effect does not depend on an object
    // that is about to leave play.
    return PlaySpotEffect(nullptr, kind, 0.0f, position, colour);
}
