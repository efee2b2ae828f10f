/*
 * Owns a background picture created at screen size, from Setup until Terminate.
 */
#include "FrontEnd/Widgets/FrontEndBackdrop.h"

#include "Engine/Resources/ResourceFactory.h"
#include "GFX/Renderer.h"

void FrontEndBackdrop::Setup(std::string_view name)
{
    Initialise();
    m_background = ResourceFactory::GetInstance().CreateBackground(name, GFX::Renderer::kScreenWidth,
                                                                   GFX::Renderer::kScreenHeight);
}

void FrontEndBackdrop::Terminate()
{
    m_background.reset();
    GuiComponent::Terminate();
}

void FrontEndBackdrop::Render(GFX::Renderer& renderer)
{
    // Before Setup and after Terminate the pointer is empty, and nothing is drawn.
    if (m_background)
        renderer.RenderBackground(*m_background);
}
