/*
 * Draws one of three pictures at a position held inside the bounds. Render does nothing until
 * Initialise has run and SetActive has switched the cursor on.
 */
#include "Game/Cursor.h"

#include "Engine/Core/Maths.h"
#include "Engine/Resources/ResourceManager.h"

namespace
{
constexpr float kDepth = -10.0f;
}

void Cursor::Initialise(const Rect<float>& bounds)
{
    m_bounds = bounds;
    m_state = CURSORSTATE_POINTER;
    m_sprites.Initialise(m_frame, FindTextures({"POINTER1", "CURSOR_IDLE", "CURSOR_ACTIVE"}));
    m_sprites.GetSprite().SetJustification(GFX::Sprite::HJUSTIFY_CENTRE, GFX::Sprite::VJUSTIFY_TOP);
}

void Cursor::Terminate()
{
    m_sprites.Terminate();
    m_frame.DetachAll();
}

void Cursor::Render(GFX::Renderer& renderer)
{
    if (!m_active || !IsInitialised() || m_state == CURSORSTATE_UNSET)
        return;
    // The state is the index into the list given to Initialise, so both must keep the same order:
    // CURSORSTATE_ACTIVE is 2, CURSOR_ACTIVE.
    m_sprites.GetSpriteArray().SetTexture(m_state);
    m_frame.SetLocalPosition(m_position.x(), m_position.y(), kDepth);
    m_sprites.Render(renderer);
}

void Cursor::SetPos(const Vec2& position)
{
    // The bottom is the lower limit, as y grows upwards.
    m_position = {Maths_Clamp(position.x(), m_bounds.GetLeft(), m_bounds.GetRight()),
                  Maths_Clamp(position.y(), m_bounds.GetBottom(), m_bounds.GetTop())};
}
