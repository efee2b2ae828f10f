/// What earlier builds made, and from which inputs. It is kept beside the disc, not on it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace Disc
{
struct LedgerEntry
{
    /// Zero while the files cannot be trusted.
    std::uint64_t fingerprint = 0;
    std::vector<std::string> files;
};

/// By the name of the job.
using Ledger = std::map<std::string, LedgerEntry>;

/// A ledger that is not there is empty.
Ledger LoadLedger(const std::filesystem::path& path);
void SaveLedger(const Ledger& ledger, const std::filesystem::path& path);
} // namespace Disc
