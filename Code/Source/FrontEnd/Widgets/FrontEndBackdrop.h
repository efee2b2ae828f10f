/// A picture that fills the whole screen.
#pragma once

#include "Engine/Gui/GuiComponent.h"
#include "GFX/Background.h"

#include <memory>
#include <string_view>

class FrontEndBackdrop : public GuiComponent
{
public:
    /// The backdrop of the screens that have none of their own.
    static constexpr std::string_view kGeneric = "GENERIC_BEAN";

    void Setup(std::string_view name);
    void Terminate() override;
    void Render(GFX::Renderer& renderer) override;

private:
    std::unique_ptr<GFX::Background> m_background;
};
