/*
 * Textures and fonts go through one template to be registered and another to be found, so both
 * kinds keep the same rules. A lookup scans the entries in the order they were added and notes the
 * id when it finds none. The free functions build on that lookup through the singleton. The
 * pointers they give out own nothing, so clearing the registry leaves them dangling.
 */
#include "Engine/Resources/ResourceManager.h"

#include "Console/OS.h"
#include "GFX/TileSet.h"

#include <algorithm>
#include <string>

namespace
{
// Ownership is taken by value, so a refusal destroys the resource and the caller cannot try again
// with it.
template <typename Entries, typename Resource>
bool Register(Entries& entries, const ResInfo& info, std::unique_ptr<Resource> resource)
{
    if (!resource)
        return false;
    if (entries.IsFull())
    {
        OSReport("There is no room to register %s\n", std::string(info.GetId()).c_str());
        return false;
    }
    entries.Append({info, std::move(resource)});
    return true;
}

template <typename Entries>
auto* FindById(const Entries& entries, std::string_view id, std::set<std::string>& missedIds)
{
    const auto found = std::ranges::find_if(entries, [&](const auto& entry) { return entry.info.GetId() == id; });
    // The set keeps one copy of an id, however often it is missed.
    if (found == entries.end())
        missedIds.emplace(id);
    return found == entries.end() ? nullptr : found->resource.get();
}
} // namespace

bool ResourceManager::AddTexture(const ResInfoTexture& info, std::unique_ptr<GFX::Texture> texture)
{
    return Register(m_textures, info, std::move(texture));
}

bool ResourceManager::AddFont(const ResInfoFont& info, std::unique_ptr<GFX::BMFont> font)
{
    return Register(m_fonts, info, std::move(font));
}

GFX::Texture* ResourceManager::FindTextureById(std::string_view id) const
{
    return FindById(m_textures, id, m_missedIds);
}

GFX::BMFont* ResourceManager::FindFontById(std::string_view id) const
{
    return FindById(m_fonts, id, m_missedIds);
}

void ResourceManager::ClearAllTextures()
{
    // Runs from the last entry down, so that a removal cannot make the loop pass over an entry it
    // has yet to check.
    for (int i = m_textures.GetSize() - 1; i >= 0; --i)
        if (m_textures[i].info.GetPoolId() != POOLID_PERSISTENT)
            m_textures.Remove(i);
}

void ResourceManager::ClearAll()
{
    // Persistent textures go too, but the missed ids are kept.
    m_fonts = {};
    m_textures = {};
}

const GFX::Texture* FindTexture(std::string_view id)
{
    return ResourceManager::GetInstance().FindTextureById(id);
}

const GFX::BMFont* FindFont(std::string_view id)
{
    return ResourceManager::GetInstance().FindFontById(id);
}

GFX::TextureList FindTextures(std::initializer_list<std::string_view> ids)
{
    return FindTextures(std::span(ids));
}

GFX::TextureList FindTextures(std::span<const std::string_view> ids)
{
    // One place for each id, so a missing texture leaves a null and the others keep their
    // positions.
    GFX::TextureList textures(ids.size());
    std::ranges::transform(ids, textures.begin(), FindTexture);
    return textures;
}

GFX::TextureList FindTextureRun(std::string_view prefix, int first, int last, std::string_view suffix)
{
    GFX::TextureList textures;
    // Numbers are not padded, so 9 to 10 asks for "9" and then "10". A first above last gives an
    // empty list.
    for (int number = first; number <= last; ++number)
        textures.push_back(FindTexture(std::string(prefix).append(std::to_string(number)).append(suffix)));
    return textures;
}

void FindTiles(GFX::TileSet& tileSet, std::string_view name)
{
    // With the name "SKY", column 2 of row 0 asks for SKY_2_0.
    const std::string prefix = std::string(name) + '_';
    for (int row = 0; row < tileSet.GetNumRows(); ++row)
        for (int column = 0; column < tileSet.GetNumColumns(); ++column)
            tileSet.SetTexture(column, row, FindTexture(prefix + std::to_string(column) + '_' + std::to_string(row)));
}
