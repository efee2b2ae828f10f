/// The `name=value` words of a line in a recipe or a score. Each is taken once, and none may be left over.
#pragma once

#include "Tools/DiscBuilder/Build/BuildError.h"

#include <map>
#include <optional>
#include <span>

namespace Disc
{
class LineSettings
{
public:
    LineSettings(std::span<const std::string> words, Location where);

    std::string TakeText(const std::string& name);
    /// Without a fallback, the setting must be there.
    double TakeNumber(const std::string& name, double least, double most, std::optional<double> fallback = {});

    void RefuseLeftovers() const;

private:
    Location m_where;
    std::map<std::string, std::string> m_values;
};
} // namespace Disc
