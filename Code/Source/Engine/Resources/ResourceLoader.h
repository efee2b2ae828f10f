/// Turns a texture's description into a decoded image.
#pragma once

#include "Engine/Core/Singleton.h"
#include "Engine/Resources/ResInfo.h"
#include "GFX/Img.h"

#include <memory>

/// Picks the image reader by the file's extension, which must be ".TGA" or ".BMP" in capitals.
class ResourceLoader : public Singleton<ResourceLoader>
{
public:
    /// Null, with the file reported, when it is missing, damaged or of another kind.
    std::unique_ptr<GFX::Img> LoadTexture(const ResInfoTexture& info) const;
};
