/// The picture that shows where the remote points.
#pragma once

#include "Engine/Core/Rect.h"
#include "Engine/Core/Vec2.h"
#include "GFX/Frame.h"
#include "GFX/RenderableSpriteArray.h"

/// The whole virtual screen.
inline constexpr Rect<float> kScreenBounds(0.0f, 600.0f, 800.0f, 0.0f);

/// The picture hangs below the position, centred on it.
class Cursor
{
public:
    enum EState : int
    {
        CURSORSTATE_POINTER,
        CURSORSTATE_IDLE,
        CURSORSTATE_ACTIVE,
        CURSORSTATE_UNSET
    };

    void Initialise(const Rect<float>& bounds);
    void Terminate();
    void Render(GFX::Renderer& renderer);

    /// Moves as near to the position as the bounds allow.
    void SetPos(const Vec2& position);
    const Vec2& GetPos() const { return m_position; }

    void SetState(EState state) { m_state = state; }
    void SetActive(bool active) { m_active = active; }
    bool IsActive() const { return m_active; }
    bool IsInitialised() const { return m_sprites.IsInitialised(); }

private:
    GFX::Frame m_frame;
    GFX::RenderableSpriteArray m_sprites;
    Rect<float> m_bounds;
    Vec2 m_position;
    EState m_state = CURSORSTATE_UNSET;
    bool m_active = false;
};
