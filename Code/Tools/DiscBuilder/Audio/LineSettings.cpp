/*
 * Holds a line's settings in a map and removes each as it is taken, so whatever remains is a
 * setting that nothing asked for. Callers take the settings they know and call RefuseLeftovers
 * last; called earlier, it would refuse good ones.
 */
#include "Tools/DiscBuilder/Audio/LineSettings.h"

#include "Tools/DiscBuilder/Build/Words.h"

namespace Disc
{
LineSettings::LineSettings(std::span<const std::string> words, Location where) : m_where(std::move(where))
{
    for (const std::string& word : words)
    {
        const auto [name, value] = ParseAssignment(word, m_where);
        if (!m_values.emplace(name, value).second)
            throw BuildError(m_where, Quote(name) + " is set twice");
    }
}

std::string LineSettings::TakeText(const std::string& name)
{
    const auto node = m_values.extract(name);
    if (node.empty())
        throw BuildError(m_where, Quote(name) + " is missing");
    return node.mapped();
}

double LineSettings::TakeNumber(const std::string& name, double least, double most, std::optional<double> fallback)
{
    // The fallback is returned as it is, without the range check, so it may lie outside the
    // limits.
    if (fallback && !m_values.contains(name))
        return *fallback;
    const double value = ParseNumber(TakeText(name), m_where);
    if (value < least || value > most)
        throw BuildError(m_where, Quote(name) + " is out of range");
    return value;
}

void LineSettings::RefuseLeftovers() const
{
    // The map is sorted, so the first leftover by name is the one reported.
    if (!m_values.empty())
        throw BuildError(m_where, "there is no setting " + Quote(m_values.begin()->first) + " here");
}
} // namespace Disc
