/// A test with sources of its own, from which it builds the console's disc.
#pragma once

#include "Tests/Support/ConsoleTest.h"
#include "Tools/DiscBuilder/Build/BuildDisc.h"
#include "Tools/DiscBuilder/Build/Files.h"

#include <gmock/gmock.h>

class BuilderTest : public ConsoleTest
{
protected:
    std::filesystem::path GetAssets() const { return m_folder.GetPath() / "Assets"; }

    void AddSource(const std::string& path, std::string_view text) { WriteHostFile(GetAssets() / path, ToBytes(text)); }

    Disc::BuildReport Build(const std::vector<Disc::Job>& jobs)
    {
        return Disc::BuildDisc(jobs, {GetDiscFolder(), "1"});
    }

    std::string ReadDiscFile(const std::string& path) const { return Disc::ReadFile(GetDiscFolder() / path); }

    /// The message of the BuildError that an action throws; empty if it throws none.
    template <typename Action>
    static std::string CatchError(const Action& action)
    {
        try
        {
            action();
        } catch (const Disc::BuildError& error)
        {
            return error.what();
        }
        return {};
    }
};
