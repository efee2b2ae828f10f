/*
 * Small steps that the readers of the data files are built from. The field readers skip a keyword
 * without looking at it, while Accept compares the next token first and consumes it only on a
 * match, so a caller can try one token after another.
 */
#include "Table/Data/Tokens.h"

#include "Console/OS.h"

#include <string>

namespace
{
/// A lone bracket is no tag: it may open a vector.
bool IsTag(std::string_view token)
{
    return token.size() > 2 && token.starts_with('[') && token.ends_with(']');
}
} // namespace

void SkipToken(Parser& parser)
{
    parser.ReadChar();
}

bool Accept(Parser& parser, std::string_view token)
{
    if (parser.PeekString() != token)
        return false;
    SkipToken(parser);
    return true;
}

bool AcceptEnd(Parser& parser, std::string_view closingTag)
{
    return parser.AtEnd() || Accept(parser, closingTag);
}

void SkipUnknown(Parser& parser)
{
    OSReport("Data file: passing over '%s'\n", std::string(parser.ReadString().GetView()).c_str());
}

void SkipUnknownBlock(Parser& parser)
{
    // Built before SkipUnknown consumes the opening tag: [TREE] gives [/TREE].
    const std::string closingTag = std::string("[/").append(parser.PeekString().GetView().substr(1));
    SkipUnknown(parser);
    while (!parser.AtEnd() && !IsTag(parser.PeekString()))
        SkipToken(parser);
    // The loop stops at whatever tag comes next. Only the block's own closing tag is taken;
    // another is left for the caller.
    Accept(parser, closingTag);
}

String ReadWordField(Parser& parser)
{
    SkipToken(parser);
    return parser.ReadString();
}

int ReadIntField(Parser& parser)
{
    SkipToken(parser);
    return parser.ReadInt();
}

float ReadFloatField(Parser& parser)
{
    SkipToken(parser);
    return parser.ReadFloat();
}

Vec3 ReadPosition(Parser& parser)
{
    SkipToken(parser);
    return parser.ReadVector();
}
