/// Brings the disc's folder up to date with a set of jobs.
#pragma once

#include "Tools/DiscBuilder/Build/Job.h"

#include <filesystem>

namespace Disc
{
struct BuildSettings
{
    std::filesystem::path disc;
    /// Stands for the builder's own code: when it changes, every job is done again.
    std::string builderVersion;
    /// False when the jobs are only some of the disc's, so that what the others made must stay.
    bool removeStaleFiles = true;
};

struct BuildReport
{
    int jobsRun = 0;
    std::vector<std::string> errors;
};

/// Runs, on all cores, each job whose inputs have changed or whose files are missing, and removes the files that no job
/// makes any more. A job that fails does not hold up the others.
BuildReport BuildDisc(const std::vector<Job>& jobs, const BuildSettings& settings);
} // namespace Disc
