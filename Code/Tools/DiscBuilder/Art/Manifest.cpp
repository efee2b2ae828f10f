/*
 * Reads the art manifests line by line into one list of pictures, each with its source already
 * expanded to SVG. A block of lines is read with its own set of parameters, and a loop reads its
 * body again as an inner block for each value. The current folder and resource lists belong to the
 * reader of one file instead, so they hold for the pictures that follow, even past the end of a
 * loop. A fault in a manifest is thrown as a BuildError with its location, which ends the reading.
 */
#include "Tools/DiscBuilder/Art/Manifest.h"

#include "Tools/DiscBuilder/Art/SvgExpander.h"
#include "Tools/DiscBuilder/Build/Files.h"
#include "Tools/DiscBuilder/Build/Words.h"

namespace Disc
{
namespace
{
const std::map<std::string_view, Picture::Kind> kPictureKinds = {
    {"sprite", Picture::Kind::Sprite},
    {"tiles", Picture::Kind::Tiles},
    {"tpl", Picture::Kind::Tpl},
};

/// A comment after a command starts with a '#' that stands alone, which that of a colour does not.
std::string_view WithoutComment(std::string_view line)
{
    return line.substr(0, line.find(" # "));
}

/// The index of the `end` that belongs to the `for` on the first line.
std::size_t FindEnd(std::span<const SourceLine> lines)
{
    // Inner loops raise the depth, so their ends are passed over. The first line must be a 'for',
    // or the depth would not come back to 0 at the right 'end'.
    int depth = 0;
    for (std::size_t index = 0; index < lines.size(); ++index)
    {
        const std::string_view command = SplitFirstWord(lines[index].text).first;
        if (command == "for")
            ++depth;
        else if (command == "end" && --depth == 0)
            return index;
    }
    throw BuildError(lines.front().where, "'for' has no 'end'");
}

// Only the count and the numbers are checked here. Whether the area lies inside the picture is
// known only when RenderSvg has its size.
Area ParseArea(const std::string& text, const Location& where)
{
    const std::vector<std::string> numbers = Split(text, ',');
    if (numbers.size() != 4)
        throw BuildError(where, "expected crop=x,y,width,height");
    return {ParseInteger(numbers[0], where), ParseInteger(numbers[1], where), ParseInteger(numbers[2], where),
            ParseInteger(numbers[3], where)};
}

/// Reads one file.
class ManifestReader
{
public:
    ManifestReader(SvgExpander& expander, Manifest& manifest) : m_expander(expander), m_manifest(manifest) {}

    // The parameters are taken by value: a 'let' changes this block's copy, and the sets of inner
    // blocks point to it while they are read.
    void ReadBlock(std::span<const SourceLine> lines, Parameters parameters)
    {
        for (std::size_t index = 0; index < lines.size(); ++index)
        {
            const Location& where = lines[index].where;
            const auto [command, rest] = SplitFirstWord(WithoutComment(lines[index].text));
            if (command == "for")
            {
                // The index counts from the 'for' itself. With 'for' at 2 and its 'end' at 5, this
                // is 3, the body is the 2 lines from 3, and reading goes on at 6.
                const std::size_t end = FindEnd(lines.subspan(index));
                // The head and the body are passed on without substitution: ParseLoop does its
                // own, and the body's values differ with each pass.
                Repeat(parameters.ParseLoop(rest, where), lines.subspan(index + 1, end - 1), parameters);
                index += end;
                continue;
            }
            // An 'end' without a 'for' also comes here, and is refused as an unknown command.
            ReadCommand(command, parameters.Substitute(rest, where), parameters, where);
        }
    }

private:
    void Repeat(const Loop& loop, std::span<const SourceLine> body, const Parameters& parameters)
    {
        for (const std::string& value : loop.values)
        {
            // A fresh set for each pass, so what the body sets with 'let' is gone in the next pass
            // and after the loop.
            Parameters inner = parameters.MakeInner();
            inner.Set(loop.name, value);
            ReadBlock(body, std::move(inner));
        }
    }

    void ReadCommand(std::string_view command, const std::string& rest, Parameters& parameters, const Location& where)
    {
        if (command == "folder")
        {
            m_folder = rest;
        }
        else if (command == "list")
        {
            ReadListings(SplitWords(rest), where);
        }
        else if (command == "let")
        {
            // The rest of the line goes in as a single assignment and is not split into words,
            // unlike the assignments of a picture.
            parameters.SetAll({&rest, 1}, where);
        }
        else if (const auto kind = kPictureKinds.find(command); kind != kPictureKinds.end())
        {
            ReadPicture(kind->second, SplitWords(rest), parameters.MakeInner(), where);
        }
        else
        {
            throw BuildError(where, "there is no command " + Quote(command));
        }
    }

    void ReadListings(const std::vector<std::string>& words, const Location& where)
    {
        // Each 'list' command replaces the lists before it, and 'none' leaves the following
        // pictures in no list.
        m_listings.clear();
        if (words.size() == 1 && words[0] == "none")
            return;
        for (std::size_t index = 0; index < words.size(); index += 2)
        {
            if (index + 1 == words.size() || (words[index + 1] != "DEFAULT" && words[index + 1] != "PERSISTENT"))
                throw BuildError(where, "expected DEFAULT or PERSISTENT after " + Quote(words[index]));
            m_listings.push_back({ToUpper(words[index]), words[index + 1]});
            // Recorded here and not with the pictures, so that a list without any is still known.
            // A list that is named twice is added twice.
            m_manifest.lists.push_back(m_listings.back().list);
        }
    }

    void ReadPicture(Picture::Kind kind, std::span<const std::string> words, Parameters parameters,
                     const Location& where)
    {
        if (words.size() < 2)
            throw BuildError(where, "expected a name and a source");
        if (m_folder.empty())
            throw BuildError(where, "no 'folder' comes before this picture");

        // The options are kept apart from the parameters, which also show outer values: a 'file'
        // or 'crop' set by a 'let' must not act as an option of this picture. The name serves as
        // the file unless file= replaces it, so in folder Menu the name ball with file=ball2 gives
        // MENU/BALL2.
        Parameters options;
        options.Set("file", words[0]);
        options.SetAll(words.subspan(2), where);
        parameters.SetAll(words.subspan(2), where);
        const std::string* crop = options.Find("crop");
        m_manifest.pictures.push_back({kind, where, words[0], ToUpper(m_folder + '/' + *options.Find("file")),
                                       m_listings, crop ? std::optional(ParseArea(*crop, where)) : std::nullopt,
                                       m_expander.Expand(m_expander.FindSource(words[1], where), parameters)});
    }

    SvgExpander& m_expander;
    Manifest& m_manifest;
    std::string m_folder;
    std::vector<Listing> m_listings;
};
} // namespace

Manifest ReadManifests(const std::filesystem::path& artFolder)
{
    const Parameters palette = Parameters::LoadPalette(artFolder / "Palette.txt");
    SvgExpander expander(artFolder);
    Manifest manifest;
    // A new reader for each file keeps folders, lists and 'let' values from reaching the next one.
    // The expander is shared, so a source used by several manifests is parsed once for each
    // extent.
    for (const std::filesystem::path& path : FindFiles(artFolder, ".art"))
        ManifestReader(expander, manifest).ReadBlock(ReadLines(path), palette.MakeInner());
    return manifest;
}
} // namespace Disc
