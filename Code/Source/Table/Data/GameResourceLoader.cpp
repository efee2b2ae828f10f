/*
 * Registers the fonts in one go and the textures of a list step by step. LoadResourceFile reads
 * the list into m_list and sets up m_listParser over it; each Update then deals with one entry. At
 * the end the parser is reset and the buffer emptied. Whether m_listParser holds a parser is the
 * whole loading state, and GetState reports just that.
 */
#include "Table/Data/GameResourceLoader.h"

#include "Engine/Files/FileSystem.h"
#include "Engine/Resources/ResourceFactory.h"
#include "Engine/Resources/ResourceLoader.h"
#include "Engine/Resources/ResourceManager.h"
#include "GFX/Img.h"
#include "Table/Data/Tokens.h"

#include <array>
#include <memory>
#include <string>

namespace
{
constexpr std::string_view kFontFolder = "DATA\\FONTS";

struct FontFile
{
    std::string_view id;
    std::string_view name;
};

constexpr std::array<FontFile, 4> kFonts{{
    {"SmallFont", "ZIBBOWIBBOSMALL.FNT"},
    {"MediumFont", "EUPHEMIA28.FNT"},
    {"LargeFont", "ZIBBOWIBBOLARGE.FNT"},
    {"MenuFont", "MENUS.FNT"},
}};

/// By `PoolId`.
constexpr std::array kPoolWords{"DEFAULT", "PERSISTENT", "EDITOR"};

/// The large font's small u with umlaut is drawn with metrics other than those in its file.
void AdjustUmlaut(GFX::BMFont& font)
{
    constexpr wchar_t kCharacter = 252;
    constexpr int kSize = 37;
    constexpr int kXOffset = 6;
    constexpr float kBottomEdge = 0.234375f;

    // A font without the character answers with its stand-in glyph, which must stay as it is.
    GFX::BMFont::CharInfo* info = font.GetCharInfo(kCharacter);
    GFX::Texture* texture = font.GetTextureForChar(kCharacter);
    if (!info || info->id != kCharacter || !texture)
        return;

    // Only the bottom edge moves; the right edge is written back as it was.
    texture->SetTextureBR({texture->GetTextureBR().x(), kBottomEdge});
    texture->SetHeight(kSize);
    info->width = kSize;
    info->xOffset = kXOffset;
}

ResInfoTexture ReadResource(Parser& parser)
{
    SkipToken(parser);
    const String id = ReadWordField(parser);
    // The path's keyword is skipped by hand because the path is in quotes and needs
    // ReadQuotedString, which none of the field readers use.
    SkipToken(parser);
    const String path = parser.ReadQuotedString();
    const PoolId pool = LookUpWord(kPoolWords, ReadWordField(parser), POOLID_NONE);
    SkipToken(parser);
    return {path, id, pool};
}
} // namespace

void GameResourceLoader::LoadFonts()
{
    for (const FontFile& file : kFonts)
    {
        auto font = std::make_unique<GFX::BMFont>(kFontFolder, file.name);
        // The adjustment has to come before AddFont, since the font is moved away there.
        if (file.id == "LargeFont")
            AdjustUmlaut(*font);
        const std::string path = std::string(kFontFolder).append("\\").append(file.name);
        ResourceManager::GetInstance().AddFont({path, file.id, POOLID_FONT}, std::move(font));
    }
}

void GameResourceLoader::LoadResourceFile(std::string_view path)
{
    // A file that cannot be read becomes an empty buffer, so loading simply ends at the next
    // Update. The buffer is filled before the parser is built over it, and the SkipToken below
    // takes the list's opening tag.
    m_list = FileSystem::ReadWholeFile(path).value_or(File::Buffer());
    SkipToken(m_listParser.emplace(m_list));
}

void GameResourceLoader::Update()
{
    if (m_listParser)
        UpdateLoadingResources(*m_listParser);
}

void GameResourceLoader::UpdateLoadingResources(Parser& list)
{
    // Running out of text ends the list just as its closing tag does, so a file that is cut short
    // cannot leave the loader in its loading state.
    if (AcceptEnd(list, "[/RESOURCELIST]"))
    {
        // The parser goes before the buffer that it was built over.
        m_listParser.reset();
        m_list = {};
    }
    else if (list.PeekString() == "[TEXTURE]")
    {
        LoadTexture(ReadResource(list));
    }
    else
    {
        SkipUnknownBlock(list);
    }
}

void GameResourceLoader::LoadTexture(const ResInfoTexture& info)
{
    if (const auto image = ResourceLoader::GetInstance().LoadTexture(info))
        ResourceManager::GetInstance().AddTexture(info, ResourceFactory::GetInstance().CreateTexture(*image));
}
