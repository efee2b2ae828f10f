/// What the main table and the minigame table share: the walls, the objects, the hopper, the picture and the clock.
#pragma once

#include "Engine/Core/FArray.h"
#include "GFX/Background.h"
#include "Game/GameEnums.h"
#include "Table/Effects/SpotEffectPool.h"
#include "Table/Objects/GameObjectBonusBar.h"
#include "Table/Objects/Hopper.h"
#include "Table/Objects/KindRange.h"
#include "Table/Objects/PhysicsObject.h"
#include "Table/Objects/TableWalls.h"
#include "Table/TableParameters.h"

#include <memory>
#include <string_view>
#include <vector>

/// The field is 800 wide and 1200 high, with y up. The table is itself a physics object, whose shape is its walls.
class GameObjectTableBase : public PhysicsObject
{
public:
    static constexpr char s_TypeId[] = "GameObject_TableBase";
    static const char* GetStaticTypeId() { return s_TypeId; }
    const char* GetTypeId() const override { return s_TypeId; }

    static constexpr int kMaxObjects = 150;
    using ObjectList = FArray<GameObject*, kMaxObjects>;
    using ESpotEffect = ::ESpotEffect;

    /// The theme's folder on the disc.
    static const char* GetThemeName(ETableTheme theme);

    virtual void Initialise();

    /// Stops every effect and animation, destroys the table's objects and beans, and leaves it ready for another load.
    void Terminate() override;
    void Update(const GameContext& context) override;
    void Render(GFX::Renderer& renderer) override;
    float GetRestitutionFactor(const CollidableObject* shape) const override;

    virtual void SetGameObject(ETableTheme theme) { m_theme = theme; }
    ETableTheme GetTheme() const { return m_theme; }

    /// Readies the table for an attempt.
    virtual void ResetTable();

    /// Places an object and owns it until `Terminate`. The last place in the list is kept for the table's own
    /// cannon: an object that would take it is destroyed instead, and the result is null.
    virtual GameObject* AddGameObject(std::unique_ptr<GameObject> object);

    /// Takes an object off the table without destroying it. One that is not on the table is ignored.
    void RemoveGameObject(GameObject& object);

    /// The objects in the order added, which is the order in which they are updated, hit and drawn.
    const ObjectList& GetGameObjects() const { return m_objects; }
    GameObject& GetGameObject(int index) const { return *m_objects[index]; }
    int GetNumGameObjects() const { return m_objects.GetSize(); }

    template <class Kind>
    KindRange<Kind> ObjectsOfKind() const
    {
        return {m_objects.begin(), m_objects.end()};
    }

    /// Makes a bean at that place on the table and gives it to the hopper. Null when the hopper is full.
    Ball* AddBean(EBeanType type, const Vec3& position, bool keepAsTemplate = false);

    /// Also true of a table without cups.
    bool HasOnlyRainbowCups() const;

    /// Ends the show that cups and mixers put on during the fly-by.
    void StopManualAnimations();

    /// `position` is relative to `parent`, or to the table when that is null. Returns the `EffectManager` handle.
    int PlaySpotEffect(GFX::Frame* parent, ESpotEffect kind, float rotationDegrees, const Vec3& position,
                       const Colour& colour);

    void SetTableParameters(const TableParameters& parameters) { m_parameters = parameters; }
    const TableParameters& GetTableParameters() const { return m_parameters; }

    Time GetTimeElapsed() const { return m_timeElapsed; }
    void SetTimeElapsed(Time time) { m_timeElapsed = time; }
    void StopTheClock(bool stop) { m_clockStopped = stop; }
    bool IsClockStopped() const { return m_clockStopped; }

    const CollidableGroup& GetWallGroup() const { return m_walls.GetWallGroup(); }
    const CollidableGroup& GetBumperGroup() const { return m_walls.GetBumperGroup(); }
    const TableWalls& GetWalls() const { return m_walls; }
    Hopper& GetHopper() { return m_hopper; }
    const Hopper& GetHopper() const { return m_hopper; }
    GameObjectBonusBar& GetBonusBar() { return m_bonusBar; }
    const GameObjectBonusBar& GetBonusBar() const { return m_bonusBar; }

protected:
    /// Places an object that stays the caller's. Returns false, having done nothing, when the list is full.
    bool PlaceGameObject(GameObject& object);

    void InitialiseBackground(std::string_view textureId, int width, int height);

private:
    void NoteWantedColours(GameObject& object);

    TableParameters m_parameters;
    ETableTheme m_theme = THEME_NONE;
    Time m_timeElapsed;
    bool m_clockStopped = false;

    ObjectList m_objects;
    ObjectList m_liveObjects; ///< Those that need updates: most of a table is pegs and blocks, which do not.
    std::vector<std::unique_ptr<GameObject>> m_ownedObjects;

    TableWalls m_walls;
    Hopper m_hopper;
    GameObjectBonusBar m_bonusBar;
    SpotEffectPool m_spotEffects;
    std::unique_ptr<GFX::Background> m_background;
};
