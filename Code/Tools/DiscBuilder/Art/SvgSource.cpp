/*
 * Reads a picture's source into a tree of nodes in one pass from front to back. The parser takes
 * text off the front through one method, which counts the newlines it passes, so that nodes and
 * errors can give their line. A block is read until a word closes it, and an instruction that has
 * a body reads that body as a block of its own, which is how they nest.
 */
#include "Tools/DiscBuilder/Art/SvgSource.h"

#include "Tools/DiscBuilder/Build/Files.h"
#include "Tools/DiscBuilder/Build/Words.h"

#include <algorithm>
#include <map>

namespace Disc
{
namespace
{
const std::map<std::string_view, SvgNode::Kind> kInstructions = {
    {"include", SvgNode::Kind::Include}, {"draw", SvgNode::Kind::Draw}, {"for", SvgNode::Kind::For},
    {"if", SvgNode::Kind::If},           {"let", SvgNode::Kind::Let},   {"default", SvgNode::Kind::Default},
};

class SvgParser
{
public:
    SvgParser(std::string_view text, const std::filesystem::path& path) : m_rest(text), m_where{path, 1} {}

    void KeepOnlyContent()
    {
        // Without an opening svg tag the inner search gives npos, and so does the outer, which the
        // test below refuses.
        const std::size_t start = m_rest.find('>', m_rest.find("<svg"));
        const std::size_t end = m_rest.rfind("</svg>");
        if (end == std::string_view::npos || start >= end)
            throw BuildError(m_where, "expected <svg> ... </svg>");
        // The tail is cut first, while the end still counts from the front. The head goes through
        // Take, so that line numbers stay those of the whole file.
        m_rest = m_rest.substr(0, end);
        Take(start + 1);
    }

    std::vector<SvgNode> ParseAll()
    {
        std::vector<SvgNode> nodes;
        if (const std::string_view closer = ParseBlock(nodes); !closer.empty())
            throw BuildError(m_where, Quote(closer) + " belongs to no 'if' or 'for'");
        return nodes;
    }

private:
    /// Returns the word that ended the block: "else", "end", or none at the end of the file.
    std::string_view ParseBlock(std::vector<SvgNode>& nodes)
    {
        while (!m_rest.empty())
        {
            // Noted before anything is taken, as taking moves the line on past a stretch that
            // spans several.
            const Location where = m_where;
            if (m_rest.starts_with("<!--"))
            {
                TakeBetween("<!--", "-->");
            }
            else if (m_rest.starts_with("<?"))
            {
                const auto [word, rest] = SplitFirstWord(TakeBetween("<?", "?>"));
                if (word == "else" || word == "end")
                    return word;
                if (word != "xml")
                    nodes.push_back(ParseInstruction(word, rest, where));
            }
            else
            {
                // Neither opening is at the front here, so the length is at least 1 and the loop
                // moves on. An opening that is not found gives npos, which loses to the size.
                const std::size_t length = std::min({m_rest.find("<!--"), m_rest.find("<?"), m_rest.size()});
                nodes.push_back({SvgNode::Kind::Text, where, std::string(Take(length)), {}, {}});
            }
        }
        return {};
    }

    SvgNode ParseInstruction(std::string_view word, std::string_view rest, const Location& where)
    {
        const auto instruction = kInstructions.find(word);
        if (instruction == kInstructions.end())
            throw BuildError(where, "there is no instruction " + Quote(word));

        SvgNode node{instruction->second, where, std::string(rest), {}, {}};
        if (node.kind != SvgNode::Kind::For && node.kind != SvgNode::Kind::If)
            return node;
        std::string_view closer = ParseBlock(node.body);
        // An "else" that closes a "for", a second "else" and the end of the file all fail the test
        // below.
        if (closer == "else" && node.kind == SvgNode::Kind::If)
            closer = ParseBlock(node.elseBody);
        if (closer != "end")
            throw BuildError(where, Quote(word) + " has no 'end'");
        return node;
    }

    // With "<?for i?>" the closing is found at 7, so 9 characters are taken, and the 5 from index
    // 2, "for i", are returned.
    std::string_view TakeBetween(std::string_view opening, std::string_view closing)
    {
        const std::size_t end = m_rest.find(closing, opening.size());
        if (end == std::string_view::npos)
            throw BuildError(m_where, Quote(opening) + " has no " + Quote(closing));
        return Take(end + closing.size()).substr(opening.size(), end - opening.size());
    }

    std::string_view Take(std::size_t length)
    {
        const std::string_view taken = m_rest.substr(0, length);
        m_rest.remove_prefix(length);
        m_where.line += static_cast<int>(std::ranges::count(taken, '\n'));
        return taken;
    }

    std::string_view m_rest;
    Location m_where;
};
} // namespace

std::vector<SvgNode> ParseSvgSource(const std::filesystem::path& path, SvgExtent extent)
{
    const std::string text = ReadFile(path);
    SvgParser parser(text, path);
    if (extent == SvgExtent::Content)
        parser.KeepOnlyContent();
    return parser.ParseAll();
}
} // namespace Disc
