/// The one place where the platform's textures, sprites, backgrounds and sound samples are made.
#pragma once

#include "GFX/Background.h"
#include "GFX/SpriteArray.h"
#include "GFX/Texture.h"

#include <cstdint>
#include <memory>
#include <string_view>

class SampleBank;
class SoundSample;
struct SampleSetting;

/// Everything that it creates belongs to the caller.
class ResourceFactory
{
public:
    static ResourceFactory& GetInstance();

    virtual ~ResourceFactory() = default;

    virtual std::unique_ptr<GFX::Texture> CreateTexture(const GFX::Img& image) = 0;
    /// A rectangle of another texture, sharing its pixels.
    virtual std::unique_ptr<GFX::Texture> CreateTexture(int x, int y, int width, int height,
                                                        const GFX::Texture& parent) = 0;

    /// A picture made of the registered textures NAME_column_row, with its bottom-left corner at the origin.
    virtual std::unique_ptr<GFX::Background> CreateBackground(std::string_view name, int width, int height) = 0;

    virtual std::unique_ptr<GFX::Sprite> CreateSprite(const GFX::Texture* texture, const Vec2& position,
                                                      std::uint8_t layer) = 0;
    virtual std::unique_ptr<GFX::SpriteArray> CreateSpriteArray(GFX::TextureSpan textures, const Vec2& position,
                                                                std::uint8_t layer) = 0;

    /// A sample holding the whole file, with the default setting when none is given. A missing file is silent.
    virtual std::unique_ptr<SoundSample> CreateSoundSample(std::string_view path, int id,
                                                           const SampleSetting* setting) = 0;
    /// Null on a platform without sample banks.
    virtual SampleBank* CreateSampleBank(std::string_view name) = 0;
};
