/// The named values that a manifest or a picture's source can refer to as ${name}.
#pragma once

#include "Tools/DiscBuilder/Build/BuildError.h"

#include <map>
#include <span>
#include <string_view>
#include <vector>

namespace Disc
{
/// The head of a loop: `name in 0..7`, or `name in RED GREEN`.
struct Loop
{
    std::string name;
    std::vector<std::string> values;
};

class Parameters
{
public:
    /// Reads lines of `name = value`, and of `GROUP name=value ...`, which sets GROUP.name.
    static Parameters LoadPalette(const std::filesystem::path& path);

    /// An empty set through which the values of this one show. It must not outlive this one.
    Parameters MakeInner() const;

    void Set(const std::string& name, const std::string& value) { m_values[name] = value; }
    /// Sets one for each `name=value`.
    void SetAll(std::span<const std::string> assignments, const Location& where);

    /// With colour=GREEN, "colour.dark" finds "GREEN.dark". Null if there is no such value.
    const std::string* Find(std::string_view name) const;

    /// The text with each ${...} replaced by its value.
    std::string Substitute(std::string_view text, const Location& where) const;

    Loop ParseLoop(std::string_view head, const Location& where) const;

private:
    const std::string* FindExactly(std::string_view name) const;

    const Parameters* m_outer = nullptr;
    std::map<std::string, std::string, std::less<>> m_values;
};
} // namespace Disc
