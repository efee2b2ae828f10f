/// Textures for tests that ask only which one is shown, or how large it is.
#pragma once

#include "Engine/Resources/ResourceFactory.h"
#include "Engine/Resources/ResourceManager.h"
#include "GFX/Img.h"

inline const GFX::Texture* AddBlankTexture(std::string_view id, int width = 4, int height = 4)
{
    struct BlankImage : GFX::Img
    {
        BlankImage(int width, int height) { Allocate(width, height, GFX::IMGENC_RGBA32); }
    };
    ResourceManager::GetInstance().AddTexture({"", id, POOLID_DEFAULT},
                                              ResourceFactory::GetInstance().CreateTexture(BlankImage(width, height)));
    return FindTexture(id);
}
