/// Turns a source with its instructions and parameters into plain SVG. It reads each file only once.
#pragma once

#include "Tools/DiscBuilder/Art/Parameters.h"
#include "Tools/DiscBuilder/Art/SvgDocument.h"
#include "Tools/DiscBuilder/Art/SvgSource.h"

namespace Disc
{
class SvgExpander
{
public:
    explicit SvgExpander(std::filesystem::path artFolder) : m_artFolder(std::move(artFolder)) {}

    /// The source that a line names: beside that line's file, or else in the art folder.
    const std::filesystem::path& FindSource(const std::string& name, const Location& where);

    SvgDocument Expand(const std::filesystem::path& source, const Parameters& parameters);

private:
    using Nodes = std::vector<SvgNode>;
    class Expansion;

    const std::shared_ptr<const Nodes>& Load(const std::filesystem::path& source, SvgExtent extent);

    std::filesystem::path m_artFolder;
    std::map<std::pair<std::string, std::string>, std::filesystem::path> m_foundSources;
    std::map<std::pair<std::string, SvgExtent>, std::shared_ptr<const Nodes>> m_parsedSources;
};
} // namespace Disc
