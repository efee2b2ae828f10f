/*
 * Keeps the ledger as text, one job to a line: the quoted name, the fingerprint, then each quoted
 * file. A name must therefore hold no line break.
 */
#include "Tools/DiscBuilder/Build/Ledger.h"

#include "Tools/Common/HostFiles.h"

#include <fstream>
#include <iomanip>
#include <sstream>

namespace Disc
{
Ledger LoadLedger(const std::filesystem::path& path)
{
    Ledger ledger;
    // A file that cannot be opened yields no lines, and so an empty ledger.
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);)
    {
        std::istringstream fields(line);
        std::string name;
        LedgerEntry entry;
        fields >> std::quoted(name) >> entry.fingerprint;
        for (std::string made; fields >> std::quoted(made);)
            entry.files.push_back(made);
        ledger[name] = entry;
    }
    return ledger;
}

void SaveLedger(const Ledger& ledger, const std::filesystem::path& path)
{
    std::ostringstream text;
    for (const auto& [name, entry] : ledger)
    {
        text << std::quoted(name) << ' ' << entry.fingerprint;
        for (const std::string& made : entry.files)
            text << ' ' << std::quoted(made);
        text << '\n';
    }
    // The text goes to a draft that then replaces the old ledger, so an interrupted write leaves
    // the old one whole.
    const std::filesystem::path draft = path.string() + ".new";
    WriteHostFile(draft, ToBytes(text.str()));
    std::filesystem::rename(draft, path);
}
} // namespace Disc
