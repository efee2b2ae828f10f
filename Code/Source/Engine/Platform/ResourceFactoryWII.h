/// The console's resource factory.
#pragma once

#include "Engine/Resources/ResourceFactory.h"

class ResourceFactoryWII : public ResourceFactory
{
public:
    std::unique_ptr<GFX::Texture> CreateTexture(const GFX::Img& image) override;
    std::unique_ptr<GFX::Texture> CreateTexture(int x, int y, int width, int height,
                                                const GFX::Texture& parent) override;
    // The size need not be a multiple of the tile size; the tile counts are rounded up.
    std::unique_ptr<GFX::Background> CreateBackground(std::string_view name, int width, int height) override;
    std::unique_ptr<GFX::Sprite> CreateSprite(const GFX::Texture* texture, const Vec2& position,
                                              std::uint8_t layer) override;
    std::unique_ptr<GFX::SpriteArray> CreateSpriteArray(GFX::TextureSpan textures, const Vec2& position,
                                                        std::uint8_t layer) override;
    // `setting` may be null. It is copied or replaced by a default before the sample sees it, so
    // the pointer is not passed on.
    std::unique_ptr<SoundSample> CreateSoundSample(std::string_view path, int id,
                                                   const SampleSetting* setting) override;
    // Banks are not supported on this device: whatever the name, the result is null, and callers
    // must be ready for that.
    SampleBank* CreateSampleBank(std::string_view) override { return nullptr; }
};
