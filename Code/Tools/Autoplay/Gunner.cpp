#include "Tools/Autoplay/Gunner.h"

#include "Console/WPAD.h"
#include "Game/GameManager.h"
#include "Play/GameStateTable.h"
#include "Tools/Playtest/Playtest.h"

#include <array>

namespace
{
constexpr int kPointerHeight = 300;
/// The barrel has then come to rest to the last bit, wherever it was.
constexpr int kAimingFrames = 44;
/// At least this long passes while fire is held for each step of power.
constexpr std::array<int, Shot::kNumPowers> kChargingFrames{1, 9, 20, 32, 43};
/// Longer than the longest turn.
constexpr int kMaxFrames = 11 * 60 * 60;
constexpr Time kPatience(20000);
constexpr Time kTimeBetweenShakes(2000);
constexpr int kRetracesPerRoughFrame = 6;

const GameStateTable& GetPlay()
{
    return StateMachine::GetInstance().GetGameState<GameStateTable>();
}
} // namespace

Gunner::Gunner(Playtest& game)
    : m_game(game), m_player(GameManager::GetInstance().GetPlayer()), m_table(GetPlay().GetTable(m_player))
{}

ETableResult Gunner::GetResult() const
{
    return GetPlay().GetResult(m_player);
}

bool Gunner::AwaitCannon()
{
    AwaitRoughly([this] { return IsReady(); });
    return GetResult() == TABLERESULT_UNDECIDED && IsReady();
}

bool Gunner::IsReady() const
{
    const Hopper& hopper = m_table.GetHopper();
    const bool viewIsHome = GetPlay().GetCamera().GetCameraState() == TableCamera::CAMSTATE_INGAME &&
                            m_table.GetCameraState() == Table::CAMERAREQUEST_NONE;
    const bool beansAtRest = !IsBeanInPlay() && !m_table.HasMoveEffectPlaying() && !hopper.HasEffectsPlaying() &&
                             !m_table.IsMixerMixing() && !m_table.GetBonusBar().IsBusy();
    return viewIsHome && beansAtRest && hopper.GetNextBean() && m_table.GetCannon().CanFire() &&
           !m_table.IsClockStopped();
}

bool Gunner::IsBeanInPlay() const
{
    return m_table.GetNumActiveBeans() > 0;
}

void Gunner::Fire(const Shot& shot)
{
    m_game.Point(shot.aim, kPointerHeight);
    if (shot.swap)
    {
        m_game.Tap(WPAD_B);
        if (!AwaitCannon())
            return;
    }

    Launch(shot);
    if (shot.catchAim)
        Catch(*shot.catchAim);
    AwaitEndOfFlight();

    // Not sooner: after sucking, the cannon charges again only once fire has been let go with the table empty.
    m_game.Release(WPAD_A);
    m_game.Frames(1);
}

/// The barrel ends its turn while the cannon charges.
void Gunner::Launch(const Shot& shot)
{
    const bool fixedPower = IsBonusBean(m_table.GetHopper().GetNextBean()->GetBeanType());
    m_game.Frames(kAimingFrames - (fixedPower ? 0 : kChargingFrames[shot.power - 1]));

    m_game.Hold(WPAD_A);
    Await([&] { return m_table.GetCannon().GetPower() >= shot.GetCharge(); });
    m_game.Release(WPAD_A);
    m_game.Frames(1);
}

void Gunner::Catch(int aim)
{
    const auto awaitBean = [this](const std::function<bool(const Ball&)>& cue) {
        Await([&] { return !IsBeanInPlay() || cue(m_table.GetActiveBean(0)); });
        return IsBeanInPlay();
    };

    const Vec3 cannon = m_table.GetCannon().GetLocalPosition();
    if (!awaitBean([&](const Ball& bean) { return Shot::IsClearOfBarrel(bean.GetLocalPosition(), cannon); }))
        return;
    m_game.Point(aim, kPointerHeight);
    if (awaitBean([](const Ball& bean) { return Shot::IsComingDown(bean.GetLocalPosition(), bean.GetDirection()); }))
        m_game.Hold(WPAD_A);
}

/// A bean can bounce against a barrel that stands still for ever. As any player would, the hand then moves.
void Gunner::AwaitEndOfFlight()
{
    Time deadline = m_table.GetTimeElapsed() + kPatience;
    int aim = 0;
    AwaitRoughly([&] {
        if (m_table.GetTimeElapsed() > deadline)
        {
            m_game.Point(aim, kPointerHeight);
            aim = Shot::kNumAims - 1 - aim;
            deadline += kTimeBetweenShakes;
        }
        return !IsBeanInPlay();
    });
}

/// Every wait also ends with the turn.
void Gunner::Await(const std::function<bool()>& condition)
{
    m_game.RunUntil([&] { return GetResult() != TABLERESULT_UNDECIDED || condition(); }, kMaxFrames);
}

/// Drawing costs more than the game's steps do, so while the hand is idle, the display is a slow one.
void Gunner::AwaitRoughly(const std::function<bool()>& condition)
{
    Await([&] {
        if (condition())
            return true;
        m_game.GetHost().Sleep(Console::kRetracePeriod * (kRetracesPerRoughFrame - 1));
        return false;
    });
}
