/*
 * Draws only those running effects whose settings carry the requested render id.
 */
#include "Engine/Effects/EffectManager.h"

void EffectManager::RenderID(GFX::Renderer& renderer, int renderId) const
{
    m_running.ForEach([&](Effect& effect) {
        if (effect.GetEffectSettings().renderId == renderId)
            effect.Render(renderer);
    });
}
