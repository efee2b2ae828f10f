/// Plain SVG, put together from sources, that remembers where each of its lines came from.
#pragma once

#include "Tools/DiscBuilder/Build/BuildError.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace Disc
{
class SvgDocument
{
public:
    explicit SvgDocument(std::filesystem::path source) : m_source(std::move(source)) {}

    /// `origin` is shared with the parsed source, since large pictures have many thousands of stretches.
    void Append(std::string_view text, std::shared_ptr<const Location> origin)
    {
        m_stretches.push_back({m_lineCount, std::move(origin)});
        m_lineCount += static_cast<int>(std::ranges::count(text, '\n'));
        m_text += text;
    }

    const std::string& GetText() const { return m_text; }
    const std::filesystem::path& GetSource() const { return m_source; }

    /// The place in the sources of a line of the text.
    Location Locate(int line) const
    {
        const auto after = std::ranges::upper_bound(m_stretches, line, {}, &Stretch::firstLine);
        if (after == m_stretches.begin())
            return {m_source};
        const Stretch& stretch = *std::prev(after);
        return {stretch.origin->file, stretch.origin->line + line - stretch.firstLine};
    }

private:
    struct Stretch
    {
        int firstLine;
        std::shared_ptr<const Location> origin;
    };

    std::filesystem::path m_source;
    std::string m_text;
    std::vector<Stretch> m_stretches;
    int m_lineCount = 1;
};
} // namespace Disc
