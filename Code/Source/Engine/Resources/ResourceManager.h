/// The registry of loaded textures and fonts, and the short ways of looking them up.
#pragma once

#include "Engine/Core/FArray.h"
#include "Engine/Core/Singleton.h"
#include "Engine/Resources/ResInfo.h"
#include "GFX/BMFont.h"
#include "GFX/Texture.h"

#include <initializer_list>
#include <memory>
#include <set>
#include <string>
#include <string_view>

namespace GFX
{
class TileSet;
}

/// Owns every loaded texture and font. Ids are case-sensitive, and a repeated id is found at its first registration.
class ResourceManager : public Singleton<ResourceManager>
{
public:
    static constexpr int kMaxTextures = 420;
    static constexpr int kMaxFonts = 4;

    /// False, with nothing registered, for a null resource or when the registry is full.
    bool AddTexture(const ResInfoTexture& info, std::unique_ptr<GFX::Texture> texture);
    bool AddFont(const ResInfoFont& info, std::unique_ptr<GFX::BMFont> font);

    /// Null for an id that is not registered.
    GFX::Texture* FindTextureById(std::string_view id) const;
    GFX::BMFont* FindFontById(std::string_view id) const;

    int GetNumTextures() const { return m_textures.GetSize(); }
    /// Every id that was asked for and not found. The game goes on without them, so only this shows a gap in the disc.
    const std::set<std::string>& GetMissedIds() const { return m_missedIds; }

    /// Frees every texture that is not persistent.
    void ClearAllTextures();
    void ClearAll();

private:
    template <typename Resource>
    struct Entry
    {
        ResInfo info;
        std::unique_ptr<Resource> resource;
    };

    FArray<Entry<GFX::Texture>, kMaxTextures> m_textures;
    FArray<Entry<GFX::BMFont>, kMaxFonts> m_fonts;
    mutable std::set<std::string> m_missedIds;
};

/// Null for an id that is not registered, here and in the lists below.
const GFX::Texture* FindTexture(std::string_view id);
const GFX::BMFont* FindFont(std::string_view id);

/// The textures with these ids, in order.
GFX::TextureList FindTextures(std::span<const std::string_view> ids);
GFX::TextureList FindTextures(std::initializer_list<std::string_view> ids);

/// A numbered run, both ends included: ("STAR_", 1, 3) finds STAR_1, STAR_2 and STAR_3.
GFX::TextureList FindTextureRun(std::string_view prefix, int first, int last, std::string_view suffix = {});

/// Fills an initialised tile set with the tiles of a picture, whose ids are NAME_column_row.
void FindTiles(GFX::TileSet& tileSet, std::string_view name);
