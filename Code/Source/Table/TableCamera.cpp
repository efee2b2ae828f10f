#include "Table/TableCamera.h"

#include "Engine/Core/Maths.h"
#include "Game/Sounds.h"
#include "Table/Objects/GameObjectCupHolder.h"
#include "Table/Objects/GameObjectRecipeMixer.h"
#include "Table/Table.h"

#include <algorithm>
#include <array>
#include <vector>

namespace
{
constexpr float kCentreX = 400.0f;
constexpr float kEyeDepth = -800.0f;
constexpr float kTableDepth = -1.0f;
constexpr float kFoot = TableCamera::kFootHeight;
constexpr float kTop = TableCamera::kTopHeight;

constexpr float kHomingSpeed = 600.0f;
constexpr float kSecondsHomeFromWatching = 0.5f;
constexpr float kSecondsPerPreviewStop = 0.5f;

/// One leg of the fly-by's lap. The preview makes the same lap, with stops on the way up.
struct Leg
{
    float from;
    float to;
    float seconds;
};

constexpr std::array<Leg, 4> kLap{{
    {kFoot, kTop, 3.0f},
    {kTop, kTop, 1.0f},
    {kTop, kFoot, 2.0f},
    {kFoot, kFoot, 1.0f},
}};
constexpr int kNumLegs = kLap.size();

/// Eases from one height to another. A glide that takes no time is over at once.
float Glide(float from, float to, float elapsed, float duration)
{
    return elapsed < duration ? Maths_InterpolateSine(elapsed / duration, from, to) : to;
}

/// The heights of what the player has still to do, from the bottom up. What is at the top is seen from there anyway.
std::vector<float> FindPreviewStops(const Table& table)
{
    std::vector<float> stops;
    const auto stopAt = [&stops](const GameObject& object) {
        if (const float y = object.GetLocalPosition().y(); y < kTop)
            stops.push_back(std::max(y, kFoot));
    };

    for (const GameObjectCupHolder& cup : table.ObjectsOfKind<GameObjectCupHolder>())
        if (cup.GetState() == CUPHOLDERSTATE_COLLECTING)
            stopAt(cup);
    for (const GameObjectRecipeMixer& mixer : table.ObjectsOfKind<GameObjectRecipeMixer>())
        if (!mixer.HasDispensed())
            stopAt(mixer);
    std::ranges::sort(stops);
    return stops;
}
} // namespace

void TableCamera::Update()
{
    m_timer->UpdateTimer();
    if (m_state == CAMSTATE_MOVETO)
        UpdateMoveTo();
    else if (m_state == CAMSTATE_FLYBY)
        UpdateFlyBy();
    else if (m_state == CAMSTATE_INGAME && m_table)
        UpdateInGame();
    else if (m_state == CAMSTATE_WATCHING && m_table)
        UpdateWatching();
}

void TableCamera::SetCameraState(EState state)
{
    // The table fires no bean while it has a request open, so every glide home ends before the next shot.
    if (m_table && (state == CAMSTATE_NONE || state == CAMSTATE_MANUAL))
        m_table->SetCameraState(Table::CAMERAREQUEST_NONE);

    if (state == CAMSTATE_MOVETO || state == CAMSTATE_TABLEPREVIEW)
    {
        m_moves.Clear();
        m_moveStart = std::max(GetHeight(), kFoot);
    }
    if (state == CAMSTATE_TABLEPREVIEW)
        QueuePreview();

    m_state = state == CAMSTATE_TABLEPREVIEW ? CAMSTATE_MOVETO : state;
    m_timer->Reset();
}

void TableCamera::AddMoveLocation(float height, float seconds)
{
    m_moves.Append(CamMove{height, seconds});
}

void TableCamera::GlideHome(float seconds)
{
    SetCameraState(CAMSTATE_MOVETO);
    AddMoveLocation(kFoot, seconds);
}

void TableCamera::SetLookAt(const Vec3& eye, const Vec3& point)
{
    m_camera.GetFrame().SetLocalPosition(eye);
    m_camera.SetWorldLookAt(point);
}

void TableCamera::SetHeight(float height)
{
    const float y = Maths_Clamp(height, kFoot, kTop);
    SetLookAt({kCentreX, y, kEyeDepth}, {kCentreX, y, kTableDepth});
}

void TableCamera::QueuePreview()
{
    // The fly-by that follows begins with the lap's last leg, a rest at the foot.
    m_flyByPhase = kNumLegs - 1;

    if (GetHeight() > kFoot)
        AddMoveLocation(kFoot, GetSecondsToHome());
    else
        SetHeight(kFoot);

    float lastStop = kFoot;
    for (const float stop : m_table ? FindPreviewStops(*m_table) : std::vector<float>())
    {
        // A stop is a glide and a pause. Those that would leave no room for the way home are dropped.
        if (m_moves.GetSize() + 2 + kNumLegs > kMaxMoves)
            break;
        AddMoveLocation(stop, kSecondsPerPreviewStop);
        AddMoveLocation(stop, kSecondsPerPreviewStop);
        lastStop = stop;
    }

    const int climb = m_moves.GetSize();
    for (const Leg& leg : kLap)
        AddMoveLocation(leg.to, leg.seconds);
    m_moves[climb].seconds *= (kTop - lastStop) / (kTop - kFoot);
}

float TableCamera::GetSecondsToHome() const
{
    return (GetHeight() - kFoot) / kHomingSpeed;
}

void TableCamera::UpdateInGame()
{
    if (const int numBeans = m_table->GetNumActiveBeans(); numBeans > 0)
    {
        float sum = 0.0f;
        for (int i = 0; i < numBeans; ++i)
            sum += m_table->GetActiveBean(i).GetWorldPosition().y();
        SetHeight(sum / static_cast<float>(numBeans));
    }
    else if (m_table->GetCameraState() == Table::CAMERAREQUEST_RETURN)
    {
        GlideHome(GetSecondsToHome());
    }
    else
    {
        SetHeight(kFoot);
    }
}

void TableCamera::UpdateMoveTo()
{
    const float elapsed = m_timer->GetTimeSinceStart().TimeInSecondsAsFloat();
    if (elapsed == 0.0f)
        return;

    if (!m_moves.IsEmpty())
    {
        const CamMove move = m_moves[0];
        SetHeight(Glide(m_moveStart, move.height, elapsed, move.seconds));
        if (elapsed < move.seconds)
            return;
        m_moves.Remove(0);
        m_moveStart = GetHeight();
        m_timer->Reset();
    }
    if (m_moves.IsEmpty())
        SetCameraState(CAMSTATE_NONE);
}

void TableCamera::UpdateFlyBy()
{
    const Leg& leg = kLap[m_flyByPhase];
    const float elapsed = m_timer->GetTimeSinceStart().TimeInSecondsAsFloat();
    SetHeight(Glide(leg.from, leg.to, elapsed, leg.seconds));
    if (elapsed < leg.seconds)
        return;

    const bool wasResting = leg.from == leg.to;
    if (wasResting)
        PlaySound(SOUND_CAMERA_PAN);
    m_flyByPhase = (m_flyByPhase + 1) % kNumLegs;
    m_timer->Reset();
}

void TableCamera::UpdateWatching()
{
    if (!m_table->GetLocationOfInterest())
        GlideHome(kSecondsHomeFromWatching);
}
