/// Writes the game's data files: blocks between bracketed tags, with a keyword and its values on each line.
#pragma once

#include "Tools/DiscBuilder/Tables/Geometry.h"

#include <locale>
#include <sstream>
#include <string>

namespace Disc
{
class DataText
{
public:
    DataText() { m_text.imbue(std::locale::classic()); }

    void Open(std::string_view tag)
    {
        m_text << '[' << tag << "]\n";
        m_openTags.emplace_back(tag);
    }

    /// Closes the block that was opened last.
    void Close()
    {
        m_text << "[/" << m_openTags.back() << "]\n\n";
        m_openTags.pop_back();
    }

    template <typename... Values>
    void Field(std::string_view keyword, const Values&... values)
    {
        m_text << keyword;
        ((m_text << ' ' << values), ...);
        m_text << '\n';
    }

    /// At the depth at which beans fly.
    void Position(Point position) { Field("POSITION", '(', position.x, position.y, -1, ')'); }

    std::string GetText() const { return m_text.str(); }

private:
    std::ostringstream m_text;
    std::vector<std::string> m_openTags;
};
} // namespace Disc
