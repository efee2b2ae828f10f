/// The arithmetic that sources may use. Assets/Art/README.md lists its operators and functions.
#pragma once

#include "Tools/DiscBuilder/Art/Parameters.h"

namespace Disc
{
/// A comparison gives 1 or 0. The result is finite.
double Evaluate(std::string_view expression, const Parameters& parameters, const Location& where);

/// Compares two words (`mood == happy`), each standing for its value if it has one; or tests arithmetic for not 0.
bool EvaluateCondition(std::string_view condition, const Parameters& parameters, const Location& where);
} // namespace Disc
