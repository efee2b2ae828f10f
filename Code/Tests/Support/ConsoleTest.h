/// A test on a headless console, with an empty disc and an empty save memory of its own.
#pragma once

#include "Console/Host/Headless/HeadlessHost.h"
#include "Tools/Common/HostFiles.h"
#include "Tools/Common/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <string_view>

class ConsoleTest : public testing::Test
{
protected:
    ConsoleTest();
    /// Takes away any faults that the test gave the disc drive or the save memory.
    ~ConsoleTest() override;

    /// Puts a file on the disc, where the game finds it at once. The path may have the game's backslashes.
    void AddDiscFile(std::string_view path, const Bytes& contents);
    void AddDiscText(std::string_view path, std::string_view text);

    /// Swaps the test's disc for another, such as the game's own.
    void InsertDisc(const std::filesystem::path& folder);

    std::filesystem::path GetDiscFolder() const { return m_folder.GetPath() / "disc"; }
    std::filesystem::path GetSaveFolder() const { return m_folder.GetPath() / "save"; }

    TemporaryFolder m_folder;
    Console::HeadlessHost m_host;
};
