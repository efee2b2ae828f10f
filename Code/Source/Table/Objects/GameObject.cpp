/*
 * Keeps the activity and visibility switches that decide whether an object is drawn, and points to
 * its renderable without owning it.
 */
#include "Table/Objects/GameObject.h"

#include "GFX/Renderable.h"

void GameObject::Initialise(GFX::Renderable* renderable)
{
    m_renderable = renderable;
    m_active = true;
    m_initialised = true;
}

void GameObject::Terminate()
{
    m_frame.DetachAll();
    m_renderable = nullptr;
    m_active = false;
    m_initialised = false;
}

void GameObject::Reset()
{
    m_active = true;
    m_visible = true;
}

void GameObject::Render(GFX::Renderer& renderer)
{
    if (IsShown() && m_renderable)
        m_renderable->Render(renderer);
}
