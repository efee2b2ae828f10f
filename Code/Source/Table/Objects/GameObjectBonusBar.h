/// The meter that fills while a bean stays in flight and, once full, spins a roulette for a bonus.
#pragma once

#include "Engine/Core/Time.h"
#include "GFX/RenderableSpriteArray.h"
#include "Table/Objects/GameObject.h"
#include "Table/Objects/PickupType.h"

#include <array>

class GameObjectBonusBar final : public GameObject
{
public:
    static constexpr char s_TypeId[] = "GameObject_BONUS_BAR";
    static const char* GetStaticTypeId() { return s_TypeId; }
    const char* GetTypeId() const override { return s_TypeId; }

    static constexpr int kNumSegments = 24;

    void Initialise(const Vec3& position);
    void Reset() override;
    void Update(const GameContext& context) override;
    void Render(GFX::Renderer& renderer) override;

    /// Starts filling from empty.
    void Start();
    void Stop();

    /// Fixes the outcome of each attempt's first roulette. Only the three special beans can be forced.
    void SetInitialBonus(EPickupType type);

    int GetNumSegmentsLit() const { return m_segmentsLit; }
    bool IsSelectingBonus() const { return m_roulette == Roulette::Selecting; }
    bool IsBusy() const { return m_roulette != Roulette::Idle; }
    bool IsReadyToDispense() const { return m_readyToDispense; }

    /// Hands over the bonus on which the roulette has stopped.
    EPickupType DispenseBonus();

    /// Where on the table a dispensed bean appears.
    Vec3 GetDispenseLocation() const;

private:
    enum class Roulette
    {
        Idle,
        Selecting,
        Selected,
    };

    void Fill(const GameContext& context);
    void StartRoulette(const GameContext& context);
    void SpinRoulette(Time delta);
    void LandRoulette();
    int GetPicture() const { return m_pictures.GetSpriteArray().GetCurrentIndex(); }
    void ShowPicture(int picture) { m_pictures.GetSpriteArray().SetTexture(picture); }

    bool m_running = false;
    bool m_readyToDispense = false;
    Time m_flightTime;
    int m_segmentsLit = 0;

    Roulette m_roulette = Roulette::Idle;
    Time m_rouletteTime;
    Time m_stepTime;
    EPickupType m_forcedBonus = PICKUPTYPE_WILDCARD;
    EPickupType m_initialBonus = PICKUPTYPE_WILDCARD;

    std::array<GFX::RenderableSprite, kNumSegments> m_segments;
    GFX::Frame m_pictureFrame;
    GFX::RenderableSpriteArray m_pictures;
};
