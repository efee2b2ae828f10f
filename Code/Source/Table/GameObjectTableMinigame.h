/// A minigame's field: hidden cannons shoot beans into a ring, where they bounce about until they are stabbed or
/// expire.
#pragma once

#include "Engine/Collision/CollidableRing.h"
#include "Engine/Core/Timer.h"
#include "Game/BeanType.h"
#include "Game/SoloSound.h"
#include "Table/GameObjectTableBase.h"
#include "Table/MinigameParameters.h"

#include <memory>
#include <vector>

class Ball;
class GameObjectCannon;
class Random;

/// The cannons are ordinary objects of the table. What they launch is kept in a list of its own, which this class
/// updates and draws, so that a launch never depends on room in the table's object list.
class GameObjectTableMinigame final : public GameObjectTableBase
{
public:
    /// One entry of a launch schedule, which repeats.
    struct LauncherSlot
    {
        /// Since the previous launch.
        Time delay;
        int cannonIndex = 0;
    };

    /// Something to launch, with the bean type that it starts each attempt with.
    struct MinigameObject
    {
        std::unique_ptr<GameObject> object;
        EBeanType beanType = BEANTYPE_NONE;
    };

    void Initialise() override;
    void Terminate() override;
    void Update(const GameContext& context) override;
    void Render(GFX::Renderer& renderer) override;
    void SetGameObject(ETableTheme theme) override;
    void ResetTable() override;
    GameObject* AddGameObject(std::unique_ptr<GameObject> object) override;

    /// Adds an object to launch. A coloured bean is given a random colour.
    void AddMinigameObject(std::unique_ptr<GameObject> object);
    void AddLauncherSlot(const LauncherSlot& slot);
    void SetMinigameParameters(const MinigameParameters& parameters);
    const MinigameParameters& GetMinigameParameters() const { return m_minigameParameters; }
    /// Gives all but the bad beans successive colours, starting from a random one, as of the next `ResetTable`.
    void RandomiseAllBeans();

    /// Takes whatever is under that point. Returns whether there was anything.
    bool StabAtTable(float x, float y);
    Vec3 ClampVectorToRing(const Vec3& point) const { return m_ring.ClampVector(point); }

    /// In the order of launching. Those in flight are active.
    const std::vector<MinigameObject>& GetMinigameObjects() const { return m_minigameObjects; }
    /// The counts are of coloured beans only.
    int GetNumMiniGameBeans() const;
    int GetNumMiniGameBeansAtStart() const { return m_beansAtStart; }
    int GetNumBeansStillToBeLaunched() const { return m_beansAtStart - m_beansLaunched; }
    int GetNumBeansGrabbed() const { return m_beansGrabbed; }
    /// Everything has been launched, and no bean is still in flight.
    bool GetAllBeansDone() const { return m_allBeansDone; }

private:
    static constexpr int kMaxCannons = 32;
    static constexpr int kMaxLauncherSlots = 150;

    bool HasLaunchedAll() const { return m_nextObject == m_minigameObjects.size(); }
    void LaunchBySlots(const GameContext& context);
    void LaunchByInterval(const GameContext& context);
    /// False when there is nothing left to launch.
    bool LaunchObject(const GameContext& context);
    GameObjectCannon* ChooseCannon(Random& random) const;
    void MoveBean(Ball& bean, const GameContext& context);

    void GrabBean(Ball& bean);
    void SpoilBeansAround(Ball& badBean);

    MinigameParameters m_minigameParameters;
    FArray<GameObjectCannon*, kMaxCannons> m_cannons;
    FArray<LauncherSlot, kMaxLauncherSlots> m_launcherSlots;
    std::vector<MinigameObject> m_minigameObjects;
    GFX::Frame m_ringFrame;
    CollidableRing m_ring;

    std::unique_ptr<Timer> m_launchTimer = Timer::CreateTimer();
    std::size_t m_nextObject = 0;
    int m_slotIndex = 0;
    int m_beansAtStart = 0;
    int m_beansLaunched = 0;
    int m_beansGrabbed = 0;
    bool m_allBeansDone = false;
    SoloSound m_missSound;
};
