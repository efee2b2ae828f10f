/*
 * Times a flight, lights one segment after another, and picks a bonus once the bar is full. Start
 * sets the clock running; Update passes the time to Fill, which starts the roulette at the last
 * segment, and then spins it until LandRoulette settles the picture. The picture index is itself
 * the result: DispenseBonus looks it up in kPrizes. Stop clears the flight time and the roulette,
 * and the next Update puts the segments out.
 */
#include "Table/Objects/GameObjectBonusBar.h"

#include "Engine/Core/Random.h"
#include "Engine/Resources/ResourceManager.h"
#include "Game/GameContext.h"
#include "Game/Sounds.h"

#include <algorithm>

namespace
{
struct Band
{
    const char* texture;
    int segments;
};

/// From the bottom up.
constexpr std::array<Band, 4> kBands{{{"POWER_RED", 7}, {"POWER_ORANGE", 5}, {"POWER_YELLOW", 6}, {"POWER_GREEN", 6}}};
constexpr float kSegmentX = 1.0f;
constexpr float kSegmentHeight = 8.0f;
constexpr Time kTimePerSegment{415};

/// What the roulette's pictures stand for. The idle picture follows them.
constexpr std::array kPrizes{PICKUPTYPE_ZIPPER, PICKUPTYPE_ROCKET, PICKUPTYPE_AUTOCATCH, PICKUPTYPE_CATAPULTICBEAN};
// One past the last prize, so 4. The texture list in Initialise must keep the order of kPrizes,
// with the idle picture last.
constexpr int kIdlePicture = kPrizes.size();

constexpr Vec3 kPicturePosition{743.5f, 463.5f, 0.0f};
constexpr Vec3 kDispenseOffset{-10.0f, 265.0f, 0.0f};

constexpr int kShortestSpinMs = 1500;
constexpr int kLongestSpinMs = 3500;
constexpr Time kSlowDownTime{500};
constexpr Time kSlowStep{100};
} // namespace

void GameObjectBonusBar::Initialise(const Vec3& position)
{
    int segment = 0;
    // The bands add up to 7 + 5 + 6 + 6 = 24, which must equal kNumSegments, or the loop would
    // overrun m_segments or leave some without a picture.
    for (const Band& band : kBands)
        for (const int bandEnd = segment + band.segments; segment < bandEnd; ++segment)
            m_segments[segment].Initialise(GetFrame(), FindTexture(band.texture),
                                           {kSegmentX, kSegmentHeight * static_cast<float>(segment)});

    m_pictureFrame.SetLocalPosition(kPicturePosition);
    m_pictures.Initialise(m_pictureFrame, FindTextures({"PICKUP_ZIPPER", "PICKUP_ROCKET", "PICKUP_AUTOCATCH",
                                                        "PICKUP_CATAPULTICBEAN", "PICKUP_WILDCARD"}));

    SetLocalPosition(position);
    SetInitialBonus(PICKUPTYPE_WILDCARD);
    m_segmentsLit = 0;
    Stop();
    Reset();
    GameObject::Initialise(nullptr);
}

void GameObjectBonusBar::Reset()
{
    // Arms the forced bonus again, since LandRoulette uses it up.
    m_forcedBonus = m_initialBonus;
    m_readyToDispense = false;
    ShowPicture(kIdlePicture);
}

void GameObjectBonusBar::Update(const GameContext& context)
{
    if (m_running)
        Fill(context);
    else
        m_segmentsLit = 0;

    if (!IsSelectingBonus())
        return;
    // The comparison is strict, so the remaining time stays above zero while the wheel spins.
    if (context.GetTimeDelta() < m_rouletteTime)
        SpinRoulette(context.GetTimeDelta());
    else
        LandRoulette();
}

void GameObjectBonusBar::Render(GFX::Renderer& renderer)
{
    if (!IsActive())
        return;
    for (int segment = 0; segment < m_segmentsLit; ++segment)
        m_segments[segment].Render(renderer);
    m_pictures.Render(renderer);
}

void GameObjectBonusBar::Start()
{
    Stop();
    m_running = true;
    m_stepTime = kSlowStep;
    ShowPicture(kIdlePicture);
}

void GameObjectBonusBar::Stop()
{
    m_running = false;
    m_flightTime = Time();
    m_roulette = Roulette::Idle;
}

void GameObjectBonusBar::SetInitialBonus(EPickupType type)
{
    const bool canBeForced = type >= PICKUPTYPE_CATAPULTICBEAN && type <= PICKUPTYPE_ZIPPER;
    // A wildcard means that nothing is forced: it is not among kPrizes, so LandRoulette keeps the
    // picture on which the spin ended.
    m_forcedBonus = m_initialBonus = canBeForced ? type : PICKUPTYPE_WILDCARD;
}

EPickupType GameObjectBonusBar::DispenseBonus()
{
    m_readyToDispense = false;
    PlaySound(SOUND_FANFARE);
    // The idle picture's index lies past the end of kPrizes, so it must be caught before the
    // lookup.
    return GetPicture() == kIdlePicture ? PICKUPTYPE_ROCKET : kPrizes[GetPicture()];
}

Vec3 GameObjectBonusBar::GetDispenseLocation() const
{
    return GetLocalPosition() + kDispenseOffset;
}

void GameObjectBonusBar::Fill(const GameContext& context)
{
    m_flightTime += context.GetTimeDelta();
    // Partial segments don't count: 1000 ms light two, and all 24 take 9960 ms. The clock runs on
    // after that, hence the cap.
    m_segmentsLit = std::min(static_cast<int>(m_flightTime.GetTime() / kTimePerSegment.GetTime()), kNumSegments);
    // The roulette stays in Selected after landing, so a bar that remains full starts no second
    // spin.
    if (m_segmentsLit == kNumSegments && m_roulette == Roulette::Idle)
        StartRoulette(context);
}

void GameObjectBonusBar::StartRoulette(const GameContext& context)
{
    PlaySound(SOUND_BONUS_ROULETTE);
    m_roulette = Roulette::Selecting;

    Random random;
    random.SetSeed(context.GetStateTime().TimeInSecondsAsInt());
    m_rouletteTime = Time(random.GetInt(kShortestSpinMs, kLongestSpinMs));
}

/// The pictures change in every step at first, and slowly towards the end.
void GameObjectBonusBar::SpinRoulette(Time delta)
{
    const bool slow = m_rouletteTime < kSlowDownTime;
    m_rouletteTime -= delta;
    // With updates of 16 ms, the wait falls from 100 to 4 in six updates, and the seventh changes
    // the picture.
    if (slow && m_stepTime >= delta)
    {
        m_stepTime -= delta;
        return;
    }
    m_stepTime = kSlowStep;
    // Both the last prize and the idle picture lead to 0, so the idle picture never turns up
    // during a spin.
    ShowPicture(GetPicture() + 1 < kIdlePicture ? GetPicture() + 1 : 0);
}

void GameObjectBonusBar::LandRoulette()
{
    m_roulette = Roulette::Selected;
    m_readyToDispense = true;
    if (const auto forced = std::ranges::find(kPrizes, m_forcedBonus); forced != kPrizes.end())
        ShowPicture(static_cast<int>(forced - kPrizes.begin()));
    m_forcedBonus = PICKUPTYPE_WILDCARD;
}
