/// The built-in font's letters, as the paths of a round pen.
#pragma once

#include "Console/Font/CoverageMap.h"

#include <vector>

namespace Console
{

/// Points joined by straight lines. A single point is a dot.
using PenStroke = std::vector<PenPoint>;

/// A Latin-1 character in pixels from the left end of its baseline, y up. Spaces and control characters have none.
std::vector<PenStroke> GetLetterStrokes(char32_t character);

/// The greatest x.
float GetStrokesWidth(const std::vector<PenStroke>& strokes);

} // namespace Console
