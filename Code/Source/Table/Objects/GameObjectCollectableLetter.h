/// One of the ten letters of the title, which a bean collects by touching it.
#pragma once

#include "Engine/Collision/CollidableSphere.h"
#include "GFX/RenderableSpriteArray.h"
#include "Game/GameEnums.h"
#include "Table/Objects/PhysicsObject.h"
#include "Table/Objects/Wobble.h"

/// When a letter appears.
enum ELetterSpawnConditions : int
{
    LETTERSPAWN_SCORE, ///< Once the score is above the value.
    LETTERSPAWN_TIME,  ///< Once the value, in milliseconds, has passed.
    LETTERSPAWN_START,
};

class GameObjectCollectableLetter final : public PhysicsObject
{
public:
    static constexpr char s_TypeId[] = "GameObject_GameObjectCollectableLetter";
    static const char* GetStaticTypeId() { return s_TypeId; }
    const char* GetTypeId() const override { return s_TypeId; }

    void Initialise(ELetterType type, const Vec3& position, ELetterSpawnConditions condition = LETTERSPAWN_START,
                    int value = 0);
    void Terminate() override;
    void Reset() override;
    void Update(const GameContext& context) override;
    void ProcessCollision(PhysicsObject& other, Time time) override;

    void SetRotation(float radians) override;
    void SetScale(float scale) override;

    void SetLetterType(ELetterType type);
    ELetterType GetLetterType() const { return m_type; }
    void SetSpawnCondition(ELetterSpawnConditions condition);
    void SetSpawnValue(int value) { m_spawnValue = value; }

    /// Takes the letter off the table, with its sound.
    void SetCollected();
    bool IsCollected() const { return m_collected; }

private:
    bool IsDue() const;

    ELetterType m_type = LETTER_O_PINK;
    ELetterSpawnConditions m_spawnCondition = LETTERSPAWN_TIME;
    int m_spawnValue = 0;
    Time m_elapsed;
    bool m_collected = false;

    CollidableSphere m_sphere;
    GFX::RenderableSpriteArray m_pictures;
    Wobble m_wobble;
};
