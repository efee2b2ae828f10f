/*
 * Shows a letter once its spawn condition is met and takes it away when something touches it.
 * Letters with the start condition are shown by SetSpawnCondition and Reset; for the others,
 * Update gathers the time and asks IsDue. A collision with a visible letter leads to SetCollected,
 * which hides and deactivates it.
 */
#include "Table/Objects/GameObjectCollectableLetter.h"

#include "Engine/Resources/ResourceManager.h"
#include "Game/GameContext.h"
#include "Game/GameManager.h"
#include "Game/Sounds.h"

#include <utility>

namespace
{
constexpr float kRadius = 32.0f;
constexpr float kWobbleFrom = 0.95f;
constexpr float kWobbleTo = 1.1f;

/// By `ELetterType`.
constexpr std::string_view s_pZibboWibboLetterNames[kNumLetters] = {
    "LETTERS_Z_WHITE", "LETTERS_I_BLUE",   "LETTERS_B_RED",   "LETTERS_B_YELLOW", "LETTERS_O_GREEN",
    "LETTERS_W_WHITE", "LETTERS_I_PURPLE", "LETTERS_B_GREEN", "LETTERS_B_ORANGE", "LETTERS_O_PINK"};
} // namespace

void GameObjectCollectableLetter::Initialise(ELetterType type, const Vec3& position, ELetterSpawnConditions condition,
                                             int value)
{
    SetLocalPosition(position);
    m_pictures.Initialise(GetFrame(), FindTextures(s_pZibboWibboLetterNames));
    m_wobble.Initialise(m_pictures.GetSprite(), kWobbleFrom, kWobbleTo);
    SetLetterType(type);

    // Must come before SetSpawnCondition, which shows a letter with the start condition; the other
    // way round, that letter would be hidden again.
    SetVisible(false);
    SetSpawnCondition(condition);
    SetSpawnValue(value);

    m_sphere.Initialise(GetFrame(), kRadius);
    MakeIntangible();
    PhysicsObject::Initialise(&m_pictures, m_sphere);
}

void GameObjectCollectableLetter::Terminate()
{
    m_wobble.Stop();
    PhysicsObject::Terminate();
}

void GameObjectCollectableLetter::Reset()
{
    PhysicsObject::Reset();
    m_wobble.Stop();
    m_elapsed = Time();
    m_collected = false;
    // Comes after the base class's Reset, so that the spawn condition has the last word on
    // visibility.
    SetVisible(m_spawnCondition == LETTERSPAWN_START);
}

void GameObjectCollectableLetter::Update(const GameContext& context)
{
    // A collected letter is inactive, and without this test it would reappear, as its condition
    // still holds.
    if (!IsActive())
        return;
    m_elapsed += context.GetTimeDelta();
    if (IsDue())
        SetVisible(true);
    m_wobble.KeepRunning();
}

void GameObjectCollectableLetter::ProcessCollision(PhysicsObject& other, Time time)
{
    // The shape is there before the letter appears, so a touch must not collect a hidden one.
    if (!IsVisible())
        return;
    PhysicsObject::ProcessCollision(other, time);
    SetCollected();
}

void GameObjectCollectableLetter::SetRotation(float radians)
{
    m_pictures.GetSprite().SetRotationRadiansZ(radians);
}

void GameObjectCollectableLetter::SetScale(float scale)
{
    m_pictures.GetSprite().SetScale(scale);
}

void GameObjectCollectableLetter::SetLetterType(ELetterType type)
{
    m_type = type;
    // The type serves as picture index, so the texture names must keep the order of ELetterType.
    m_pictures.GetSpriteArray().SetTexture(type);
}

void GameObjectCollectableLetter::SetSpawnCondition(ELetterSpawnConditions condition)
{
    m_spawnCondition = condition;
    if (condition == LETTERSPAWN_START)
        SetVisible(true);
}

void GameObjectCollectableLetter::SetCollected()
{
    m_collected = true;
    m_wobble.Stop();
    SetVisible(false);
    SetActive(false);
    PlaySound(SOUND_LETTER_COLLECTED);
}

bool GameObjectCollectableLetter::IsDue() const
{
    if (m_spawnCondition == LETTERSPAWN_SCORE)
        return GameManager::GetInstance().GetCurrentTableScore().GetPoints() > m_spawnValue;
    return m_spawnCondition == LETTERSPAWN_TIME && std::cmp_greater_equal(m_elapsed.GetTime(), m_spawnValue);
}
