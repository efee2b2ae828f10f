/// The four-picture door of a cup or a suction hole, and the vortex that turns behind it.
#pragma once

#include "GFX/Frame.h"
#include "GFX/RenderableSpriteArray.h"
#include "Table/Objects/StepTimer.h"

#include <string_view>

enum EFlapState : int
{
    FLAPSTATE_OPEN,
    FLAPSTATE_CLOSED,
    FLAPSTATE_OPENING,
    FLAPSTATE_CLOSING,
};

/// Door and vortex both move in steps of 150 ms.
class Door
{
public:
    static constexpr int kClosedPicture = 0;
    static constexpr int kOpenPicture = 3;

    /// The door starts closed. Its pictures are the prefix followed by 1 to 4.
    void Initialise(GFX::Frame& frame, std::string_view texturePrefix, const Vec3& vortexPosition);

    /// Opens the door at once, showing `picture` until the next step.
    void Reset(int picture);
    void Update(Time delta);

    /// With `playSound`, the two resting states are heard.
    void SetState(EFlapState state, bool playSound);
    EFlapState GetState() const { return m_state; }

    /// A cycling door opens and closes for ever.
    void SetCycling(bool cycling) { m_cycling = cycling; }
    void RestartVortex();
    int GetPicture() const { return m_pictures.GetSpriteArray().GetCurrentIndex(); }

    void RenderDoor(GFX::Renderer& renderer) const;
    void RenderVortex(GFX::Renderer& renderer) const;

private:
    void Step();
    void ShowPicture(int picture);

    EFlapState m_state = FLAPSTATE_CLOSED;
    bool m_cycling = false;
    bool m_vortexSpinning = false;
    StepTimer m_stepTimer;

    GFX::RenderableSpriteArray m_pictures;
    GFX::Frame m_vortexFrame;
    GFX::RenderableSprite m_vortex;
};
