/// Turns what the player does with the remote into aiming, charging, firing, sucking, swapping and scrolling.
#pragma once

#include "Engine/Core/Timer.h"
#include "Game/SoloSound.h"

#include <memory>

class Controller;
class GameObjectCannon;
class Table;
class TableCamera;

class CannonControls
{
public:
    explicit CannonControls(TableCamera& camera) : m_camera(camera) {}

    void StartTurn(Table& table);
    /// A charge counts from now, whatever has been held.
    void ResetCannonTimer() { m_cannonTimer->Reset(); }

    /// While `frozen`, the cannon still follows the pointer and the view can be scrolled, but nothing else.
    void Update(const Controller& remote, float seconds, bool frozen);

    /// One step of the barrel's turn towards a pointer that is at `x`.
    static void FollowPointer(GameObjectCannon& cannon, float x);

private:
    bool IsBeanInPlay() const;
    void EndScrolling();
    void Swap(bool frozen);
    void UpdateSucking(bool fireHeld);
    void UpdateShot(const Controller& remote);
    void Charge();
    void LaunchBean();

    void UpdateAim(const Controller& remote, float seconds, bool frozen);
    void CentreCannon();
    void Turn(float radians);
    void Scroll(float distance);

    TableCamera& m_camera;
    Table* m_table = nullptr;
    /// How long fire has been held.
    std::unique_ptr<Timer> m_cannonTimer = Timer::CreateTimer();
    /// Fire was held to suck at a bean, and must be let go with the table empty before it charges again.
    bool m_fireWasForSucking = false;
    SoloSound m_suckSound;
    SoloSound m_turnSound;
};
