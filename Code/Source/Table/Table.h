/// The playing table of the main game: the cannon, the bean in play, and the rules of everything that it meets.
#pragma once

#include "Game/SoloSound.h"
#include "Table/Effects/BonusTextPool.h"
#include "Table/Effects/MovePool.h"
#include "Table/Effects/ParticlePool.h"
#include "Table/GameObjectTableBase.h"
#include "Table/Objects/Ball.h"
#include "Table/Objects/GameObjectCannon.h"
#include "Table/Objects/PickupType.h"
#include "Table/Physics/BeanPhysics.h"
#include "Table/Physics/Combo.h"
#include "Table/TableDecor.h"

#include <optional>
#include <string_view>

class Breakable;
class GameObjectBouncer;
class GameObjectChangerWheel;
class GameObjectCollectableLetter;
class GameObjectCupHolder;
class GameObjectHud;
class GameObjectPickup;
class GameObjectRecipeMixer;
class TableCamera;

/// A load is `Initialise`, the data readers, then `SetGameObject`; `ResetTable` precedes each attempt. The table counts
/// what happens and scores it for the current player, but whether it is won or lost is judged elsewhere.
class Table final : public GameObjectTableBase
{
public:
    static constexpr char s_TypeId[] = "GameObject_Table";
    static const char* GetStaticTypeId() { return s_TypeId; }
    const char* GetTypeId() const override { return s_TypeId; }

    /// What the table asks of the camera. No bean can be fired until the request has been withdrawn.
    enum ECameraState : int
    {
        CAMERAREQUEST_NONE = 0,
        CAMERAREQUEST_RETURN = 1, ///< Glide back to the cannon.
        CAMERAREQUEST_WATCH = 5,  ///< Stay while an event plays out.
    };

    enum ELauncherMode : int
    {
        LAUNCHERMODE_NORMAL,
        LAUNCHERMODE_AUTOCATCH, ///< The cannon aims and sucks by itself until its bean has left play.
    };

    void Initialise() override;
    void Terminate() override;
    void Update(const GameContext& context) override;
    void Render(GFX::Renderer& renderer) override;
    void ResetTable() override;

    using GameObjectTableBase::SetGameObject;
    /// Ends a load by adding the picture and the cannon.
    void SetGameObject(ETableTheme theme, int tableNumber);
    int GetTableNumber() const { return m_tableNumber; }

    void SetHud(GameObjectHud* hud) { m_hud = hud; }
    void SetStateCamera(const TableCamera* camera) { m_stateCamera = camera; }
    void SetCameraState(ECameraState request) { m_cameraRequest = request; }
    ECameraState GetCameraState() const { return m_cameraRequest; }
    /// Where the event that the camera is asked to watch is taking place; may be null.
    const GFX::Frame* GetLocationOfInterest() const { return m_locationOfInterest; }

    GameObjectCannon& GetCannon() { return m_cannon; }
    const GameObjectCannon& GetCannon() const { return m_cannon; }
    ELauncherMode GetLauncherMode() const { return m_launcherMode; }

    /// Fires the next bean with the cannon's power. Refused, with nothing changed, until all is at rest.
    bool LaunchBall();
    /// Exchanges the bean on the cannon for the one after it. A bonus bean cannot be put aside.
    void SwapBean();
    /// Hands out a power-up, whose beans fly into the hopper from `position`.
    void DispensePowerup(EPickupType type, const Vec3& position);
    /// A colour that is needed, and that the table offers no other way of getting.
    EBeanType GenerateDispensedBeanColour() const;

    int GetNumActiveBeans() const { return m_activeBeans.GetSize(); }
    Ball& GetActiveBean(int index) { return *m_activeBeans[index]; }
    const Ball& GetActiveBean(int index) const { return *m_activeBeans[index]; }
    bool HasMoveEffectPlaying() const { return m_moves.HasMoveEffectPlaying(); }
    /// Both hold from a mixer's second bean until its own three are in the hopper.
    bool IsMixerMixing() const { return m_mixerStage != MixerStage::Idle; }
    bool IsMixerDispensing() const { return IsMixerMixing(); }

    /// False for a table without objects or without beans, as when one of its files is missing.
    bool IsPlayable() const;
    int GetCupsFilled() const { return m_cupsFilled; }
    /// The beans fired, less those that the cannon swallowed back.
    int GetNumBeansUsed() const { return m_beansUsed; }
    /// The beans lost below the field.
    int GetNumBeansDownGates() const { return m_beansDownGates; }
    /// Also true of a table without letters.
    bool HasCollectedAllLetters() const;
    /// Never true of a table with an indestructible peg or block.
    bool HasDestroyedAllItems() const;
    /// Brings out the letters that would otherwise wait for a time or a score.
    void ShowAllLetters();

    /// Shows nothing once the clock has been stopped.
    void PlayBonusTextEffect(const Vec3& position, std::wstring_view text, EGameEffectID renderId);
    /// The captions that are shown one after another.
    EffectActiveQueue& GetTableActiveQueue() { return m_texts.GetQueue(); }

private:
    enum class MixerStage
    {
        Idle,
        Mixing,
        Dispensing,
    };

    /// What the rule of one hit leaves to be settled after it.
    struct Outcome
    {
        int points = 0;
        bool takesBean = false;
    };

    static constexpr int kMaxActiveBeans = 8;
    static constexpr Time kAutoCatchDelay{750};
    static constexpr Time kTrailTime{900};
    static constexpr Time kBurstTime{1000};

    // Table.cpp
    void LetGoOfBeans();
    void WaitForEvent(int effectHandle);
    void UpdateEvent();
    void UpdateGlint();
    int PlayEffectOn(GameObject& object, ESpotEffect kind, const Colour& colour = COLOUR_WHITE, float degrees = 0.0f);
    int PlayEffectAt(const Vec3& position, ESpotEffect kind, const Colour& colour = COLOUR_WHITE);

    // TableBeans.cpp: the way of a bean from the hopper, through play, and out of it.
    bool CanLaunch() const;
    void AnnounceLaunch(Ball& bean);
    int PlayTrail(Ball& bean, EParticleEffectType kind = PARTICLEEFFECT_STAR_TRAIL, Time duration = kTrailTime);
    static void StopTrail(const Ball& bean);
    Flight GetFlightToCannon() const;
    void StepBean(Ball& bean, const GameContext& context);
    void LoseBean(Ball& bean, const Vec3& position);
    void RemoveBeanFromPlay(Ball& bean);
    void SettleBeans();
    void CountCaughtBean(Ball& bean);
    int Celebrate(GameObjectCupHolder& cup, const Colour& beanColour);
    void RetireBean(Ball& bean);
    void ReturnToHopper(Ball& bean, bool bonusComing);
    void LoadNextBean();

    // Physics/TableHits.cpp: what a hit means.
    void ResolveHit(Ball& bean, const BeanHit& hit, const GameContext& context, BeanMotion& motion);
    void ResolveCollision(Ball& bean, const BeanHit& hit, const GameContext& context, BeanMotion& motion);
    Outcome ApplyHitRule(Ball& bean, const BeanHit& hit);
    Outcome HitCannon(Ball& bean, GameObjectCannon& cannon, const CollisionResult& result);
    Outcome HitCup(Ball& bean, GameObjectCupHolder& cup);
    Outcome CatchBean(Ball& bean, GameObjectCupHolder& cup);
    Outcome RefuseBean(Ball& bean);
    Outcome HitMixer(const Ball& bean, GameObjectRecipeMixer& mixer);
    Outcome HitPiece(Breakable& piece, const CollisionResult& result);
    Outcome HitLetter(GameObjectCollectableLetter& letter);
    void FlyLetterToHud(const GameObjectCollectableLetter& letter);
    void HitPickup(const Ball& bean, GameObjectPickup& pickup);
    void HitBouncer(GameObjectBouncer& bouncer);
    void HitChangerWheel(Ball& bean, GameObjectChangerWheel& wheel);
    int CountCombo(const GameObject& object);
    void ShowPoints(const GameObject& object, int points);
    void AnnounceBonus(ELanguageStrings title, int points, float pointsHeight);
    static GameObjectCupHolder* GetCatchingCup(const Ball& bean, const BeanHit& hit);

    // Physics/TableMissileHits.cpp: what a hit means for the two missiles.
    void ResolveCatapulticBeanCollision(Ball& bean, const BeanHit& hit, const GameContext& context);
    void ResolveRocketCollision(Ball& bean, const BeanHit& hit, const GameContext& context);
    bool CollectWithMissile(Ball& bean, const BeanHit& hit, const GameContext& context);
    void DestroyPiecesAround(const Vec3& centre);
    void DestroyPiece(Breakable& piece);
    void Explode(Ball& bean, ESpotEffect explosion);

    // TableBonuses.cpp: power-ups and mixers.
    void DispenseBean(EBeanType type, const Vec3& position, const Flight& flight);
    void DispenseMissile(EBeanType type, const Vec3& position);
    void DispenseZipper(const Vec3& position);
    void DispenseExtraBeans(int count, const Vec3& position);
    void ArmAutoCatch();
    void UpdateLauncherMode(Time delta);
    void UpdateAutoCatch();
    void UpdateBonusBar(const GameContext& context);
    void UpdateMixers();
    void DispenseMixer(GameObjectRecipeMixer& mixer);
    void QueueMixedBeans(EBeanType colour);

    int m_tableNumber = 0;
    GameObjectHud* m_hud = nullptr;
    const TableCamera* m_stateCamera = nullptr;

    GameObjectCannon m_cannon;
    TableDecor m_decor;
    BeanPhysics m_physics{*this};
    /// The hopper owns them.
    FArray<Ball*, kMaxActiveBeans> m_activeBeans;
    GameObjectCupHolder* m_swallowingCup = nullptr;
    Combo m_combo;
    MixerStage m_mixerStage = MixerStage::Idle;

    ELauncherMode m_launcherMode = LAUNCHERMODE_NORMAL;
    Time m_autoCatchDelay = kAutoCatchDelay;
    SoloSound m_suckSound;

    int m_cupsFilled = 0;
    int m_launchCount = 0;
    int m_beansUsed = 0;
    int m_beansDownGates = 0;

    ECameraState m_cameraRequest = CAMERAREQUEST_NONE;
    const GFX::Frame* m_locationOfInterest = nullptr;
    /// The effect that the camera waits for. It may be `kNoHandle`, for one that could not start: that wait ends at
    /// once.
    std::optional<int> m_eventEffect;

    MovePool m_moves;
    ParticlePool m_particles;
    BonusTextPool m_texts;
    EffectTextBonus m_lastBeanCaption;
    int m_stepsSinceGlint = 0;
};
