/*
 * Plans the jobs that turn the art manifests into disc files: textures, TPL files and the resource
 * lists that name the textures. Planning only gathers inputs and captures what each job needs;
 * rendering and encoding happen when a job's function is called. The lists are written from sizes
 * read out of the SVG text, while the textures are cut from the rendered image, so both must agree
 * on the size for the names to match.
 */
#include "Tools/DiscBuilder/Art/ArtJobs.h"

#include "Tools/DiscBuilder/Art/ImageFormats.h"
#include "Tools/DiscBuilder/Art/Manifest.h"
#include "Tools/DiscBuilder/Art/RenderSvg.h"
#include "Tools/DiscBuilder/Build/Words.h"

#include <map>
#include <set>

namespace Disc
{
namespace
{
constexpr int kTileSize = 256;

/// One TGA file: a sprite, or a tile of a larger picture.
struct Texture
{
    std::string id;
    std::string path;
    Area area;
};

std::vector<Texture> ListTextures(const Picture& picture, const Area& size)
{
    if (picture.kind == Picture::Kind::Sprite)
        return {{picture.id, picture.path + ".TGA", {0, 0, size.width, size.height}}};

    std::vector<Texture> tiles;
    // Tiles go down each column in turn and are named by column, then row. A picture of 600 x 300
    // gives 3 columns and 2 rows, and its last tile, _2_1, is only 88 x 44.
    for (int x = 0; x < size.width; x += kTileSize)
    {
        for (int y = 0; y < size.height; y += kTileSize)
        {
            const std::string place = '_' + std::to_string(x / kTileSize) + '_' + std::to_string(y / kTileSize);
            const Area area{x, y, std::min(kTileSize, size.width - x), std::min(kTileSize, size.height - y)};
            tiles.push_back({picture.id + place, picture.path + place + ".TGA", area});
        }
    }
    return tiles;
}

/// The size that the picture will have. It is read from the <svg> tag, since the lists must not wait for rendering.
Area Measure(const Picture& picture)
{
    if (picture.crop)
        return *picture.crop;
    const std::string& text = picture.svg.GetText();
    // Without an <svg> tag the start is the end of the text, so that the substring is empty
    // instead of throwing. The size then keeps its defaults.
    const std::size_t start = std::min(text.find("<svg"), text.size());
    Area size;
    // Matching on the start of a word keeps an attribute such as stroke-width from being taken for
    // the width.
    for (const std::string& attribute : SplitWords(text.substr(start, text.find('>', start) - start)))
    {
        if (attribute.starts_with("width="))
            size.width = ParseInteger(ParseAssignment(attribute, picture.where).value, {picture.svg.GetSource()});
        else if (attribute.starts_with("height="))
            size.height = ParseInteger(ParseAssignment(attribute, picture.where).value, {picture.svg.GetSource()});
    }
    return size;
}

Image Render(const Picture& picture)
{
    Image image = RenderSvg(picture.svg, picture.crop);
    if (image.GetWidth() % kTextureBlockSize != 0 || image.GetHeight() % kTextureBlockSize != 0)
        throw BuildError(picture.where, Quote(picture.id) + " is " + std::to_string(image.GetWidth()) + " x " +
                                            std::to_string(image.GetHeight()) + ": sizes must be multiples of 4");
    return image;
}

void AddInputs(Fingerprint& inputs, const Picture& picture)
{
    // The fingerprint covers the kind, the crop and the drawing itself. A picture without a crop
    // adds the values of a default area, so the number of entries stays the same.
    const Area crop = picture.crop.value_or(Area());
    for (const int number : {static_cast<int>(picture.kind), crop.x, crop.y, crop.width, crop.height})
        inputs.Add(std::to_string(number));
    inputs.Add(picture.svg.GetText());
}

Job PlanTextures(Picture picture)
{
    Job job{picture.path, {}, {}};
    // The inputs must be added before the picture is moved into the function below, which leaves
    // it empty.
    AddInputs(job.inputs, picture);
    job.make = [picture = std::move(picture)] {
        const Image image = Render(picture);
        std::vector<DiscFile> files;
        // The true size of the rendered image decides the tiles here, not the measured one.
        for (const Texture& texture : ListTextures(picture, {0, 0, image.GetWidth(), image.GetHeight()}))
            files.push_back({texture.path, EncodeTga(image.Crop(texture.area))});
        return files;
    };
    return job;
}

Job PlanTpl(const std::string& path, const std::vector<Picture>& pictures)
{
    Job job{path, {}, {}};
    for (const Picture& picture : pictures)
        AddInputs(job.inputs, picture);
    // The images are encoded in the order of the pictures, so changing that order changes the
    // file.
    job.make = [path, pictures] {
        std::vector<Image> images;
        std::ranges::transform(pictures, std::back_inserter(images), Render);
        return std::vector<DiscFile>{{path, EncodeTpl(images)}};
    };
    return job;
}

std::string FormatListEntry(Texture texture, const std::string& pool)
{
    // The texture is taken by value for this: the list needs backslashes, while the disc file
    // keeps its forward slashes.
    std::ranges::replace(texture.path, '/', '\\');
    return "[TEXTURE]\nID " + texture.id + "\nFILENAME \"" + texture.path + "\"\nPOOLID " + pool + "\n[/TEXTURE]\n";
}

std::vector<Job> PlanLists(const Manifest& manifest)
{
    std::map<std::string, std::string> entries;
    // Gives every declared list an entry, so that one without any pictures is still written, with
    // nothing between its tags.
    for (const std::string& list : manifest.lists)
        entries.try_emplace(list);

    // Pairs of list and picture id. The same id may stand in several lists, but only once in each.
    std::set<std::pair<std::string, std::string>> listed;
    for (const Picture& picture : manifest.pictures)
    {
        if (picture.kind == Picture::Kind::Tpl)
            continue;
        for (const Listing& listing : picture.listings)
        {
            if (!listed.emplace(listing.list, picture.id).second)
                throw BuildError(picture.where, Quote(picture.id) + " is in " + listing.list + " already");
            for (const Texture& texture : ListTextures(picture, Measure(picture)))
                entries[listing.list] += FormatListEntry(texture, listing.pool);
        }
    }

    std::vector<Job> jobs;
    jobs.reserve(entries.size());
    for (const auto& [list, text] : entries)
        jobs.push_back(MakeReadyJob(list, "[RESOURCELIST]\n" + text + "[/RESOURCELIST]\n"));
    return jobs;
}
} // namespace

std::vector<Job> PlanArt(const std::filesystem::path& assets)
{
    Manifest manifest = ReadManifests(assets / "Art");
    // The lists have to be planned first, since the loop below moves the pictures out of the
    // manifest.
    std::vector<Job> jobs = PlanLists(manifest);
    // Pictures that share a path end up in one TPL file, in the manifest's order. Their jobs can
    // only be planned once all pictures have been seen.
    std::map<std::string, std::vector<Picture>> tplFiles;
    for (Picture& picture : manifest.pictures)
    {
        if (picture.kind == Picture::Kind::Tpl)
            tplFiles[picture.path].push_back(std::move(picture));
        else
            jobs.push_back(PlanTextures(std::move(picture)));
    }
    for (const auto& [path, pictures] : tplFiles)
        jobs.push_back(PlanTpl(path, pictures));
    return jobs;
}
} // namespace Disc
