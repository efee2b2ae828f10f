/*
 * Gives each test temporary folders for the disc and the saves, and clears the fault hooks
 * afterwards because they are global and would reach the next test.
 */
#include "Tests/Support/ConsoleTest.h"

#include "Console/DVD.h"
#include "Console/NAND.h"

#include <algorithm>

ConsoleTest::ConsoleTest()
{
    std::filesystem::create_directory(GetDiscFolder());
    InsertDisc(GetDiscFolder());
    m_host.SetSaveFolder(GetSaveFolder());
}

ConsoleTest::~ConsoleTest()
{
    DVDSetFaults({});
    NANDSetFaultHook({});
}

void ConsoleTest::AddDiscFile(std::string_view path, const Bytes& contents)
{
    std::string relative(path);
    std::ranges::replace(relative, '\\', '/');
    WriteHostFile(GetDiscFolder() / relative, contents);
    // The disc is initialised again after each file, so that the new file is found.
    DVDInit();
}

void ConsoleTest::AddDiscText(std::string_view path, std::string_view text)
{
    AddDiscFile(path, ToBytes(text));
}

void ConsoleTest::InsertDisc(const std::filesystem::path& folder)
{
    m_host.SetDiscFolder(folder);
    DVDInit();
}
