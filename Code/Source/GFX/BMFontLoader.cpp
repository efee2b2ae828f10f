/*
 * Builds a font from a binary description and its page images. The constructor reads the file,
 * Initialise runs a Loader on a separate font, and Loader::Read hands each block to the method for
 * its type. The order of blocks matters: the common block gives the page count and size, the page
 * block loads that many images, and the character block cuts its glyphs out of them. A description
 * that fails leaves the font empty.
 */
#include "GFX/BMFont.h"

#include "Engine/Core/ByteReader.h"
#include "Engine/Files/FileSystem.h"
#include "Engine/Resources/ResourceFactory.h"
#include "GFX/TGAImg.h"

#include <algorithm>
#include <array>
#include <string>

namespace GFX
{
namespace
{
enum EBlockType : int
{
    BLOCKTYPE_COMMON = 2,
    BLOCKTYPE_PAGES,
    BLOCKTYPE_CHARS,
    BLOCKTYPE_KERNING
};

constexpr std::array<std::uint8_t, 4> kSignature{'B', 'M', 'F', 2};
// Eight 16-bit fields and one byte each for page and channel make 18. ReadChars must consume
// exactly this much per record.
constexpr std::size_t kCharRecordSize = 18;
constexpr std::size_t kKerningRecordSize = 6;

/// Far more than a font needs, but a description that names one page over and over cannot fill the memory.
constexpr int kMaxPages = 16;

std::string JoinPath(std::string_view folder, std::string_view file)
{
    return folder.empty() ? std::string(file) : std::string(folder).append("\\").append(file);
}

// Takes the closing zero as well, so the next name can be read straight after. The result does not
// show whether the data ran out, so the caller has to ask the reader.
std::string ReadName(ByteReader& reader)
{
    std::string name;
    while (const char character = reader.Read<char>())
        name += character;
    return name;
}
} // namespace

/// Fills a font from the blocks of its description. The pages go when the loader does; their pixels stay with the
/// glyphs.
class BMFont::Loader
{
public:
    Loader(BMFont& font, std::string_view folder) : m_font(font), m_folder(folder) {}

    bool Read(std::span<const std::uint8_t> description)
    {
        ByteReader reader(description, std::endian::little);
        if (!std::ranges::equal(reader.ReadBytes(kSignature.size()), kSignature))
            return false;

        while (reader.GetRemaining() > 0)
        {
            const int type = reader.Read<std::uint8_t>();
            const auto size = reader.Read<std::uint32_t>(); // Counts itself.
            // A block with 10 bytes of content gives its size as 14. Anything below 4 would wrap
            // round in the subtraction that follows.
            if (size < sizeof(size))
                return false;
            // A reader of its own keeps each block within its bounds, and the outer loop reaches
            // the next block however much of this one is used.
            ByteReader block(reader.ReadBytes(size - sizeof(size)), std::endian::little);
            if (reader.HasFailed() || !ReadBlock(type, block))
                return false;
        }
        // A description without characters counts as a failure, even if all its blocks were sound.
        return !m_font.m_glyphs.empty();
    }

private:
    bool ReadBlock(int type, ByteReader& block)
    {
        switch (type)
        {
        case BLOCKTYPE_COMMON:
            return ReadCommon(block);
        case BLOCKTYPE_PAGES:
            return ReadPages(block);
        case BLOCKTYPE_CHARS:
            return ReadChars(block);
        case BLOCKTYPE_KERNING:
            ReadKerning(block);
            return true;
        default:
            // Blocks of other types are passed over without failing the font.
            return true;
        }
    }

    bool ReadCommon(ByteReader& block)
    {
        m_font.m_lineHeight = block.Read<std::uint16_t>();
        m_font.m_base = block.Read<std::uint16_t>();
        m_pageWidth = block.Read<std::uint16_t>();
        m_pageHeight = block.Read<std::uint16_t>();
        m_numPages = block.Read<std::uint16_t>();
        // The page count is checked here, before ReadPages loads anything by it.
        return !block.HasFailed() && m_numPages <= kMaxPages;
    }

    bool ReadPages(ByteReader& block)
    {
        // A second page block would add to the list and get round the limit on pages.
        if (!m_pages.empty())
            return false;
        for (int page = 0; page < m_numPages; ++page)
        {
            const std::string name = ReadName(block);
            if (block.HasFailed())
                return false;
            // A page that fails keeps its place, so that the later pages keep their numbers.
            m_pages.push_back(LoadPage(JoinPath(m_folder, name)));
        }
        return true;
    }

    // A null page does not fail the font: its characters keep their measurements and just have no
    // texture.
    std::unique_ptr<Texture> LoadPage(std::string_view path) const
    {
        TGAImg image;
        if (image.Load(path) != IMGRESULT_OK)
            return nullptr;
        // IsOnAPage tests glyphs against the size in the description, so an image of another size
        // could be cut outside its bounds.
        if (image.GetWidth() != m_pageWidth || image.GetHeight() != m_pageHeight)
        {
            FileSystem::ReportBadFile(path, "is not the size that its font says");
            return nullptr;
        }
        return ResourceFactory::GetInstance().CreateTexture(image);
    }

    bool ReadChars(ByteReader& block)
    {
        while (block.GetRemaining() >= kCharRecordSize)
        {
            // Initialisers in braces are evaluated from left to right, so the fields are read in
            // the file's order.
            const CharInfo info{.id = block.Read<std::uint16_t>(),
                                .x = block.Read<std::uint16_t>(),
                                .y = block.Read<std::uint16_t>(),
                                .width = block.Read<std::uint16_t>(),
                                .height = block.Read<std::uint16_t>(),
                                .xOffset = block.Read<std::int16_t>(),
                                .yOffset = block.Read<std::int16_t>(),
                                .xAdvance = block.Read<std::int16_t>(),
                                .page = block.Read<std::uint8_t>()};
            block.Skip(1); // channel
            if (!IsOnAPage(info))
                return false;
            m_font.m_glyphs.push_back({info, CutGlyph(info)});
        }
        return true;
    }

    // On a page 256 wide, a glyph at x 250 may be 6 wide but not 7. With no pages loaded yet every
    // record fails, so the characters must come after the pages.
    bool IsOnAPage(const CharInfo& info) const
    {
        return info.page < std::ssize(m_pages) && info.x + info.width <= m_pageWidth &&
               info.y + info.height <= m_pageHeight;
    }

    // The page number is used as an index unchecked, so IsOnAPage must have passed first.
    std::unique_ptr<Texture> CutGlyph(const CharInfo& info) const
    {
        const Texture* page = m_pages[info.page].get();
        return page ? ResourceFactory::GetInstance().CreateTexture(info.x, info.y, info.width, info.height, *page)
                    : nullptr;
    }

    /// Where a pair is listed twice, the first amount holds.
    void ReadKerning(ByteReader& block)
    {
        while (block.GetRemaining() >= kKerningRecordSize)
        {
            const wchar_t first = block.Read<std::uint16_t>();
            const wchar_t second = block.Read<std::uint16_t>();
            // The amount is read even when the pair is already there, which keeps the reader in
            // step with the records.
            m_font.m_kerning.try_emplace({first, second}, block.Read<std::int16_t>());
        }
    }

    BMFont& m_font;
    // Only a view of the caller's string, so the loader must not outlive it; Initialise uses the
    // loader as a temporary.
    std::string_view m_folder;
    int m_pageWidth = 0;
    int m_pageHeight = 0;
    int m_numPages = 0;
    std::vector<std::unique_ptr<Texture>> m_pages;
};

BMFont::BMFont(std::string_view folder, std::string_view file)
{
    const std::string path = JoinPath(folder, file);
    const auto description = FileSystem::ReadWholeFile(path);
    // Only contents that were refused are reported here, not a file that gave no data.
    if (description && !Initialise(folder, *description))
        FileSystem::ReportBadFile(path, "is not a readable font");
}

bool BMFont::Initialise(std::string_view folder, std::span<const std::uint8_t> description)
{
    // Filling a separate font keeps a half-read one out of this object. On failure, whatever this
    // font held before is dropped too.
    BMFont font;
    const bool loaded = Loader(font, folder).Read(description);
    *this = loaded ? std::move(font) : BMFont();
    return loaded;
}
} // namespace GFX
