/*
 * Expands picture sources into one plain SVG document by walking their parsed nodes. Text nodes
 * are written out with their values filled in, while the other nodes set values, choose or repeat
 * their bodies, or bring in further files, which come back to ExpandFile. The expander keeps found
 * paths and parsed files for all documents, whereas an Expansion holds the state of a single one:
 * the open files, the files already included and the count of drawings. Each stretch of text is
 * stored with its place in the sources, so that later faults can be traced back.
 */
#include "Tools/DiscBuilder/Art/SvgExpander.h"

#include "Tools/DiscBuilder/Art/Expression.h"
#include "Tools/DiscBuilder/Build/Words.h"

#include <set>

namespace fs = std::filesystem;

namespace Disc
{
/// The making of one document.
class SvgExpander::Expansion
{
public:
    Expansion(SvgExpander& expander, SvgDocument& document) : m_expander(expander), m_document(document) {}

    void ExpandFile(const fs::path& source, SvgExtent extent, Parameters parameters)
    {
        // Up to 32 files can be open inside each other. This ends a file that draws itself,
        // directly or through others, with no condition to stop it.
        if (m_openFiles.size() == kMaxDepth)
            throw BuildError({source}, "draws itself without end");
        // Differs for each file expanded into the document, part0 for the outermost and part1 for
        // the next, so ids built from it do not clash when a source is drawn twice.
        parameters.Set("self", "part" + std::to_string(m_drawingCount++));
        m_openFiles.push_back(m_expander.Load(source, extent));
        ExpandNodes(*m_openFiles.back(), parameters);
        m_openFiles.pop_back();
    }

private:
    static constexpr std::size_t kMaxDepth = 32;

    void ExpandNodes(const Nodes& nodes, Parameters& parameters)
    {
        for (const SvgNode& node : nodes)
        {
            // The text of a loop is left as it is, since ParseLoop substitutes it. Other nodes get
            // theirs filled in just before use, so they see what earlier nodes have set.
            if (node.kind == SvgNode::Kind::For)
                Repeat(node, parameters);
            else
                ExpandNode(node, parameters.Substitute(node.text, node.where), parameters);
        }
    }

    void ExpandNode(const SvgNode& node, const std::string& text, Parameters& parameters)
    {
        switch (node.kind)
        {
        case SvgNode::Kind::Include:
            Include(node, text, parameters);
            break;
        case SvgNode::Kind::Draw:
            Draw(node, text, parameters);
            break;
        case SvgNode::Kind::If:
            // The chosen body shares the parameters, so a value set in it lasts beyond the
            // condition. The body of a loop has its own set for each pass.
            ExpandNodes(EvaluateCondition(text, parameters, node.where) ? node.body : node.elseBody, parameters);
            break;
        case SvgNode::Kind::Let:
        case SvgNode::Kind::Default:
            Assign(node, text, parameters);
            break;
        default:
            Write(text, node);
        }
    }

    void Repeat(const SvgNode& node, const Parameters& parameters)
    {
        const Loop loop = parameters.ParseLoop(node.text, node.where);
        for (const std::string& value : loop.values)
        {
            Parameters inner = parameters.MakeInner();
            inner.Set(loop.name, value);
            ExpandNodes(node.body, inner);
        }
    }

    void Include(const SvgNode& node, const std::string& name, const Parameters& parameters)
    {
        const fs::path& source = m_expander.FindSource(name, node.where);
        // Marked before it is expanded, so a file that includes itself is also skipped. FindSource
        // gives canonical paths, so two names for the same file count as one.
        if (!m_included.insert(source.string()).second)
            return;
        Write("<defs>", node);
        // The inner set keeps values that the included file sets from reaching the file that
        // includes it.
        ExpandFile(source, SvgExtent::Content, parameters.MakeInner());
        Write("</defs>", node);
    }

    void Draw(const SvgNode& node, std::string_view text, const Parameters& parameters)
    {
        const auto [name, assignments] = SplitFirstWord(text);
        // The caller's values show through, and the drawing's assignments are set over them for
        // this drawing alone.
        Parameters inner = parameters.MakeInner();
        inner.SetAll(SplitWords(assignments), node.where);
        ExpandFile(m_expander.FindSource(std::string(name), node.where), SvgExtent::Content, std::move(inner));
    }

    static void Assign(const SvgNode& node, std::string_view text, Parameters& parameters)
    {
        const Assignment assignment = ParseAssignment(text, node.where);
        // A default gives way to a value from any outer set, not only to one given with the
        // drawing: with size=8 in the caller, a default of size=4 has no effect.
        if (node.kind == SvgNode::Kind::Let || !parameters.Find(assignment.name))
            parameters.Set(assignment.name, assignment.value);
    }

    void Write(std::string_view text, const SvgNode& node)
    {
        // The pointer leads to the node's location but shares ownership of the whole parsed file,
        // so the document can outlive the expander. The node must therefore belong to the file
        // opened last, as it does again when an include writes its closing tag.
        m_document.Append(text, {m_openFiles.back(), &node.where});
    }

    SvgExpander& m_expander;
    SvgDocument& m_document;
    std::vector<std::shared_ptr<const Nodes>> m_openFiles;
    std::set<std::string> m_included;
    int m_drawingCount = 0;
};

const fs::path& SvgExpander::FindSource(const std::string& name, const Location& where)
{
    // The file that names the source is part of the key, because the same name can lead to
    // different files from different folders. The folder of that file is searched before the art
    // folder.
    const std::pair key(where.file.string(), name);
    if (const auto found = m_foundSources.find(key); found != m_foundSources.end())
        return found->second;
    for (const fs::path& folder : {where.file.parent_path(), m_artFolder})
    {
        if (fs::is_regular_file(folder / name))
            return m_foundSources[key] = fs::canonical(folder / name);
    }
    throw BuildError(where, "there is no source " + Quote(name));
}

SvgDocument SvgExpander::Expand(const fs::path& source, const Parameters& parameters)
{
    SvgDocument document(source);
    // The inner set takes the values that the source sets at its top level, so the caller's
    // parameters stay unchanged.
    Expansion(*this, document).ExpandFile(source, SvgExtent::WholeFile, parameters.MakeInner());
    return document;
}

const std::shared_ptr<const SvgExpander::Nodes>& SvgExpander::Load(const fs::path& source, SvgExtent extent)
{
    // The extent is part of the key, since a file can be wanted both whole and as content. If
    // parsing throws, the entry stays null and the next call parses again.
    std::shared_ptr<const Nodes>& nodes = m_parsedSources[{source.string(), extent}];
    if (!nodes)
        nodes = std::make_shared<const Nodes>(ParseSvgSource(source, extent));
    return nodes;
}
} // namespace Disc
