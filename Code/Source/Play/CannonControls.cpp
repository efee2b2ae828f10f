/*
 * Turns one step of remote input into changes to the table's cannon, its hopper and the camera.
 * StartTurn has to supply the table before the first Update. Update then handles swapping, next
 * either sucking or shooting, depending on whether beans are in play, and aims last. A shot runs
 * over several steps: Charge raises the cannon's power while fire is held, and UpdateShot launches
 * on release and clears the power. Zero power with an empty table restarts the charge timer.
 */
#include "Play/CannonControls.h"

#include "Engine/Core/Maths.h"
#include "Engine/Input/Controller.h"
#include "Game/GameManager.h"
#include "Table/Table.h"
#include "Table/TableCamera.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace
{
constexpr EActionType kFire[] = {ACTIONTYPE_FIRE_1, ACTIONTYPE_FIRE_2, ACTIONTYPE_FIRE_3, ACTIONTYPE_FIRE_4};
constexpr EActionType kSwap[] = {ACTIONTYPE_SWAP_BEAN_1, ACTIONTYPE_SWAP_BEAN_2, ACTIONTYPE_SWAP_BEAN_3,
                                 ACTIONTYPE_SWAP_BEAN_4};
constexpr EActionType kCentre[] = {ACTIONTYPE_CENTRE_CANNON_1, ACTIONTYPE_CENTRE_CANNON_2};

constexpr float kTapPower = 0.2f;
// Going from a tap's 0.2 to full power takes 0.8 * 1150 = 920 milliseconds.
constexpr float kMillisecondsPerPower = 1150.0f;
constexpr float kBonusBeanPower = 0.9f;

/// The keys turn the cannon one radian a second, and faster while there is a bean to catch.
constexpr float kCatchingTurnRate = 3.5f;
/// The pointer aims along a line this far above the cannon.
constexpr float kAimDistance = 400.0f;
constexpr float kLargestAimStep = 0.2f;
constexpr float kScrollStep = 10.0f;

bool IsHeld(const Controller& remote, std::span<const EActionType> actions)
{
    return std::ranges::any_of(actions, [&](EActionType action) { return remote.IsActionHeld(action); });
}

bool IsReleased(const Controller& remote, std::span<const EActionType> actions)
{
    return std::ranges::any_of(actions, [&](EActionType action) { return remote.IsActionReleased(action); });
}

bool IsCancelling(const Controller& remote)
{
    return remote.IsActionHeld(ACTIONTYPE_CANCEL_SHOT) ||
           (remote.IsActionHeld(ACTIONTYPE_CANCEL_SHOT_PAIR_1) && remote.IsActionHeld(ACTIONTYPE_CANCEL_SHOT_PAIR_2));
}

/// 1 for left, -1 for right, 0 for neither.
float GetTurnKey(const Controller& remote)
{
    // Right is tested first, so with both keys held the cannon turns right.
    if (remote.IsActionHeld(ACTIONTYPE_TURN_RIGHT))
        return -1.0f;
    return remote.IsActionHeld(ACTIONTYPE_TURN_LEFT) ? 1.0f : 0.0f;
}
} // namespace

void CannonControls::StartTurn(Table& table)
{
    m_table = &table;
    // Otherwise fire that was held for sucking in the last turn would block the first charge of
    // this one.
    m_fireWasForSucking = false;
    ResetCannonTimer();
}

void CannonControls::Update(const Controller& remote, float seconds, bool frozen)
{
    GameObjectCannon& cannon = m_table->GetCannon();
    m_cannonTimer->UpdateTimer();
    // Power stays at zero while Charge refuses or a shot is being cancelled, so the timer keeps
    // restarting and the next charge begins at kTapPower, however long fire has already been held.
    if (!IsBeanInPlay() && cannon.GetPower() == 0.0f)
        ResetCannonTimer();

    if (IsReleased(remote, kSwap))
        Swap(frozen);

    // Frozen play counts as not sucking, so in the normal launcher mode the cannon is told to stop
    // even though UpdateSucking is skipped.
    const bool sucking = !frozen && IsBeanInPlay() && IsHeld(remote, kFire);
    if (!frozen)
    {
        if (IsBeanInPlay())
            UpdateSucking(sucking);
        else
            UpdateShot(remote);

        if (IsReleased(remote, kCentre))
            CentreCannon();
    }
    if (m_table->GetLauncherMode() == Table::LAUNCHERMODE_NORMAL)
        cannon.SetSucking(sucking);

    UpdateAim(remote, seconds, frozen);
}

bool CannonControls::IsBeanInPlay() const
{
    return m_table->GetNumActiveBeans() > 0;
}

/// A view that the player has scrolled glides back to the cannon.
void CannonControls::EndScrolling()
{
    if (m_camera.GetCameraState() != TableCamera::CAMSTATE_MANUAL)
        return;
    m_camera.SetCameraState(TableCamera::CAMSTATE_NONE);
    m_table->SetCameraState(Table::CAMERAREQUEST_RETURN);
}

void CannonControls::Swap(bool frozen)
{
    EndScrolling();
    if (!frozen && !IsBeanInPlay() && !m_table->HasMoveEffectPlaying())
        m_table->SwapBean();
}

void CannonControls::UpdateSucking(bool fireHeld)
{
    if (fireHeld)
    {
        m_fireWasForSucking = true;
        m_suckSound.Play(SOUND_CANNON_SUCK);
    }
    else
    {
        m_suckSound.Forget();
    }
    ResetCannonTimer();
}

/// Holding fire charges the cannon, and letting go fires it.
void CannonControls::UpdateShot(const Controller& remote)
{
    if (IsHeld(remote, kFire))
    {
        EndScrolling();
        Charge();
    }
    else
    {
        ResetCannonTimer();
    }

    const bool released = IsReleased(remote, kFire);
    if (released)
    {
        m_fireWasForSucking = false;
        // Holding fire after a scroll sends the camera home; letting go before it is back in its
        // in-game state drops the charge without a launch.
        if (m_camera.GetCameraState() == TableCamera::CAMSTATE_INGAME)
            LaunchBean();
    }
    // The power is cleared after LaunchBean, so the charge is still on the cannon when the ball is
    // launched.
    if (released || IsCancelling(remote))
        m_table->GetCannon().SetPower(0.0f, false);
}

void CannonControls::Charge()
{
    const Ball* bean = m_table->GetHopper().GetNextBean();
    if (!bean || m_fireWasForSucking || m_table->HasMoveEffectPlaying() || m_table->IsMixerMixing() ||
        m_table->GetBonusBar().IsBusy())
    {
        return;
    }

    const auto held = static_cast<float>(m_cannonTimer->GetTimeSinceStart().GetTime());
    // Fire held for 575 milliseconds gives 0.2 + 0.5 = 0.7, and from 920 on the power stays at 1.
    // A bonus bean ignores the time and gets 0.9 at once.
    const float power = Maths_Clamp(kTapPower + held / kMillisecondsPerPower, kTapPower, 1.0f);
    m_table->GetCannon().SetPower(IsBonusBean(bean->GetBeanType()) ? kBonusBeanPower : power, true);
}

void CannonControls::LaunchBean()
{
    m_table->LaunchBall();
    // The share starts again from zero, so that it counts the new bean alone.
    GameManager::GetInstance().GetCurrentTableScore().ResetBeanScore();
}

/// The keys, while they are held, take over from the pointer.
void CannonControls::UpdateAim(const Controller& remote, float seconds, bool frozen)
{
    // The return below also skips centring and scrolling. While frozen, the keys are ignored and
    // the pointer aims instead.
    if (const float key = GetTurnKey(remote); key != 0.0f && !frozen)
    {
        Turn(key * seconds * (IsBeanInPlay() ? kCatchingTurnRate : 1.0f));
        return;
    }

    GameObjectCannon& cannon = m_table->GetCannon();
    if (IsHeld(remote, kCentre))
        cannon.SetRotation(0.0f);
    else
        FollowPointer(cannon, static_cast<float>(remote.GetActionValue(ACTIONTYPE_AIM_X)));
    m_table->GetHopper().SetFirstBeanRotation(cannon.GetRotation());

    if (remote.IsActionHeld(ACTIONTYPE_CAMERA_DOWN))
        Scroll(-kScrollStep);
    else if (remote.IsActionHeld(ACTIONTYPE_CAMERA_UP))
        Scroll(kScrollStep);
    else
        m_turnSound.Forget();
}

void CannonControls::CentreCannon()
{
    m_table->GetCannon().SetRotation(0.0f);
    m_table->GetHopper().SetFirstBeanRotation(0.0f);
}

/// The barrel goes half of the way in each step, which steadies a trembling hand.
void CannonControls::FollowPointer(GameObjectCannon& cannon, float x)
{
    const float before = cannon.GetRotation();
    // A pointer left of the centre gives a positive angle, in line with GetTurnKey: 400 units to
    // the left makes atan2(400, 400), about 0.785 radians.
    const float target = std::atan2(kScreenCentre.x() - x, kAimDistance);
    const float after = cannon.Rotate(Maths_Clamp(target - before, -kLargestAimStep, kLargestAimStep));
    // From 0 towards 0.785 the clamp allows 0.2; if Rotate returns 0.2, the barrel ends at 0.1.
    cannon.SetRotation((before + after) * 0.5f);
}

void CannonControls::Turn(float radians)
{
    EndScrolling();
    const float rotation = m_table->GetCannon().Rotate(radians);
    if (!m_table->IsMixerMixing())
        m_table->GetHopper().SetFirstBeanRotation(rotation);
    m_turnSound.Play(SOUND_CANNON_TURN);
}

void CannonControls::Scroll(float distance)
{
    if (IsBeanInPlay() || m_table->GetCameraState() == Table::CAMERAREQUEST_WATCH)
        return;
    m_camera.SetCameraState(TableCamera::CAMSTATE_MANUAL);
    m_camera.SetHeight(m_camera.GetHeight() + distance);
}
