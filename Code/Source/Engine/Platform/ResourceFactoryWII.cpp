/*
 * Creates textures, backgrounds, sprites and sound samples for the console. Every method makes the
 * object, sets it up completely and passes ownership to the caller, in most cases through a
 * pointer to an engine type that hides the console's own class. Sprites and sprite arrays share
 * one helper for position and layer, and differ only in how they get their textures.
 */
#include "Engine/Platform/ResourceFactoryWII.h"

#include "Engine/Core/Singleton.h"
#include "Engine/Platform/Background_WII.h"
#include "Engine/Platform/DspFile.h"
#include "Engine/Platform/Texture_WII.h"
#include "Engine/Resources/ResourceManager.h"
#include "Engine/Sound/SoundSample.h"

namespace
{
constexpr int kTileSize = GFX::TileSet::kTileSize;

constexpr int CountTiles(int length)
{
    // Rounds up so that a part of a tile at the edge still gets a whole one. With tiles of 32, a
    // length of 64 needs 2 and 65 needs 3.
    return (length + kTileSize - 1) / kTileSize;
}

// Returns the concrete kind, not a base pointer, because the caller still has to set its textures.
template <typename Kind>
std::unique_ptr<Kind> CreatePlaced(const Vec2& position, std::uint8_t layer)
{
    auto sprite = std::make_unique<Kind>();
    sprite->SetPosition(position);
    sprite->SetLayer(layer);
    return sprite;
}
} // namespace

// Defines the accessor of the base class, so code that knows only ResourceFactory receives the
// console's factory.
ResourceFactory& ResourceFactory::GetInstance()
{
    return Immortal<ResourceFactoryWII>();
}

std::unique_ptr<GFX::Texture> ResourceFactoryWII::CreateTexture(const GFX::Img& image)
{
    auto texture = std::make_unique<GFX::Texture_WII>();
    texture->Initialise(image);
    return texture;
}

std::unique_ptr<GFX::Texture> ResourceFactoryWII::CreateTexture(int x, int y, int width, int height,
                                                                const GFX::Texture& parent)
{
    auto texture = std::make_unique<GFX::Texture_WII>();
    texture->Initialise(x, y, width, height, parent);
    return texture;
}

std::unique_ptr<GFX::Background> ResourceFactoryWII::CreateBackground(std::string_view name, int width, int height)
{
    auto background = std::make_unique<GFX::Background_WII>();
    // The count for the height goes first, the reverse of the order in which this method takes its
    // sizes.
    background->Initialise(CountTiles(height), CountTiles(width), kTileSize, kTileSize);
    // Offsets the frame by the height that was asked for, not by the height of the whole tiles,
    // which may be greater.
    background->GetFrame().SetLocalPosition(0.0f, static_cast<float>(height), 0.0f);
    FindTiles(background->GetTileSet(), name);
    return background;
}

std::unique_ptr<GFX::Sprite> ResourceFactoryWII::CreateSprite(const GFX::Texture* texture, const Vec2& position,
                                                              std::uint8_t layer)
{
    auto sprite = CreatePlaced<GFX::Sprite>(position, layer);
    sprite->SetTexture(texture);
    return sprite;
}

std::unique_ptr<GFX::SpriteArray> ResourceFactoryWII::CreateSpriteArray(GFX::TextureSpan textures, const Vec2& position,
                                                                        std::uint8_t layer)
{
    auto sprite = CreatePlaced<GFX::SpriteArray>(position, layer);
    sprite->SetTextures(textures);
    return sprite;
}

std::unique_ptr<SoundSample> ResourceFactoryWII::CreateSoundSample(std::string_view path, int id,
                                                                   const SampleSetting* setting)
{
    auto sample = std::make_unique<SoundSample>();
    // A null setting stands for a default SampleSetting.
    sample->Initialise(DspFile::Load(path), id, setting ? *setting : SampleSetting());
    return sample;
}
