/*
 * Runs a door as a small state machine that advances only when the step timer fires. An opening or
 * closing door moves one picture per step, then either rests or, when cycling, turns back. The
 * vortex is switched on and off by steps in the resting states, so it lags behind the door.
 */
#include "Table/Objects/Door.h"

#include "Engine/Resources/ResourceManager.h"
#include "Game/Sounds.h"

#include <algorithm>

namespace
{
constexpr Time kStepTime{150};
constexpr float kVortexTurnPerStep = 0.3f;
} // namespace

void Door::Initialise(GFX::Frame& frame, std::string_view texturePrefix, const Vec3& vortexPosition)
{
    // The texture names count from 1, the picture indices from 0.
    m_pictures.Initialise(frame, FindTextureRun(texturePrefix, kClosedPicture + 1, kOpenPicture + 1));
    m_state = FLAPSTATE_CLOSED;

    frame.AttachFrame(m_vortexFrame);
    m_vortexFrame.SetLocalPosition(vortexPosition);
    m_vortex.Initialise(m_vortexFrame, FindTexture("CUP_VORTEX"));
    m_vortexSpinning = false;
}

void Door::Reset(int picture)
{
    // The state is already open, so the next step replaces `picture` with the fully open one,
    // without a sound.
    m_state = FLAPSTATE_OPEN;
    m_cycling = false;
    m_stepTimer.Start(kStepTime);
    ShowPicture(picture);
    RestartVortex();
}

void Door::Update(Time delta)
{
    if (!m_stepTimer.Tick(delta, kStepTime))
        return;
    if (m_vortexSpinning)
        m_vortex.GetSprite().SetRotationRadiansZ(m_vortex.GetSprite().GetRotationRadiansZ() + kVortexTurnPerStep);
    Step();
}

void Door::Step()
{
    switch (m_state)
    {
    case FLAPSTATE_OPEN:
        ShowPicture(kOpenPicture);
        m_vortexSpinning = true;
        break;
    case FLAPSTATE_CLOSED:
        ShowPicture(kClosedPicture);
        m_vortexSpinning = false;
        break;
    case FLAPSTATE_OPENING:
        ShowPicture(GetPicture() + 1);
        // From closed, three steps show pictures 1, 2 and 3, and the third also changes the state.
        // A cycling door never rests, so it makes no sound and leaves the vortex as it was.
        if (GetPicture() == kOpenPicture)
            SetState(m_cycling ? FLAPSTATE_CLOSING : FLAPSTATE_OPEN, true);
        break;
    case FLAPSTATE_CLOSING:
        ShowPicture(GetPicture() - 1);
        if (GetPicture() == kClosedPicture)
            SetState(m_cycling ? FLAPSTATE_OPENING : FLAPSTATE_CLOSED, true);
        break;
    }
}

void Door::SetState(EFlapState state, bool playSound)
{
    m_state = state;
    if (playSound && state == FLAPSTATE_OPEN)
        PlaySound(SOUND_CUP_OPEN);
    else if (playSound && state == FLAPSTATE_CLOSED)
        PlaySound(SOUND_CUP_CLOSE);
}

void Door::RestartVortex()
{
    m_vortexSpinning = true;
    m_vortex.GetSprite().SetRotationRadiansZ(0.0f);
}

void Door::RenderDoor(GFX::Renderer& renderer) const
{
    m_pictures.Render(renderer);
}

void Door::RenderVortex(GFX::Renderer& renderer) const
{
    if (m_vortexSpinning)
        m_vortex.Render(renderer);
}

void Door::ShowPicture(int picture)
{
    // The clamp lets a door told to open when already open finish on its next step: 3 + 1 becomes
    // 3 again.
    m_pictures.GetSpriteArray().SetTexture(std::clamp(picture, kClosedPicture, kOpenPicture));
}
