/// Scrolls the view up and down a table, of which the screen shows half.
#pragma once

#include "Engine/Core/FArray.h"
#include "Engine/Core/Timer.h"
#include "Engine/Core/Vec3.h"
#include "GFX/Camera.h"

#include <memory>

class Table;

/// Only the height changes: it is the table's y at the middle of the screen.
class TableCamera
{
public:
    enum EState : int
    {
        CAMSTATE_NONE,         ///< At rest; the play state chooses what comes next.
        CAMSTATE_INGAME,       ///< Follows the beans.
        CAMSTATE_MOVETO,       ///< Glides through the waypoints, then comes to rest.
        CAMSTATE_FLYBY,        ///< Sweeps up and down for ever.
        CAMSTATE_WATCHING,     ///< Holds still while the table names a location of interest, then glides home.
        CAMSTATE_TABLEPREVIEW, ///< A request for a glide that stops at each open cup and mixer.
        CAMSTATE_MANUAL,       ///< Is scrolled by the player.
        CAMSTATE_UNSET,
    };

    static constexpr float kFootHeight = 300.0f;
    static constexpr float kTopHeight = 900.0f;

    void Update();

    void SetTable(Table* table) { m_table = table; }
    void SetCameraState(EState state);
    EState GetCameraState() const { return m_state; }

    /// Appends a waypoint to the glide that `CAMSTATE_MOVETO` has begun.
    void AddMoveLocation(float height, float seconds);

    /// Begins a glide to the foot of the table.
    void GlideHome(float seconds);

    void SetLookAt(const Vec3& eye, const Vec3& point);

    /// Looks straight at the table, as near to that height as the view can go.
    void SetHeight(float height);
    float GetHeight() const { return m_camera.GetWorldLookAt().y(); }
    GFX::Camera& GetCamera() { return m_camera; }

private:
    static constexpr int kMaxMoves = 32;

    struct CamMove
    {
        float height = 0.0f;
        float seconds = 0.0f;
    };

    void QueuePreview();
    float GetSecondsToHome() const;
    void UpdateInGame();
    void UpdateMoveTo();
    void UpdateFlyBy();
    void UpdateWatching();

    std::unique_ptr<Timer> m_timer = Timer::CreateTimer();
    EState m_state = CAMSTATE_UNSET;
    int m_flyByPhase = 0;
    Table* m_table = nullptr;
    FArray<CamMove, kMaxMoves> m_moves;
    float m_moveStart = kFootHeight;
    GFX::Camera m_camera;
};
