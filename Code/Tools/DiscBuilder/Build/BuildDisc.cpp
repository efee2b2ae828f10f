/*
 * Compares each job's fingerprint with the ledger of earlier builds and runs the jobs that differ
 * or lack a file. Two ledgers carry the state: one of what earlier builds left on the disc, one of
 * what should be there at the end. The ledger is saved before the jobs run, with a zero
 * fingerprint for each that is about to, and again when their results are in. Worker threads write
 * only to their own tasks and files; the ledgers and the report belong to the calling thread.
 */
#include "Tools/DiscBuilder/Build/BuildDisc.h"

#include "Tools/Common/HostFiles.h"
#include "Tools/DiscBuilder/Build/Ledger.h"
#include "Tools/DiscBuilder/Build/Words.h"

#include <algorithm>
#include <atomic>
#include <set>
#include <thread>

namespace fs = std::filesystem;

namespace Disc
{
namespace
{
/// A job that has to run, and what came of it.
struct Task
{
    const Job* job = nullptr;
    LedgerEntry result;
    std::string error;
};

bool IsUpToDate(const LedgerEntry& entry, std::uint64_t fingerprint, const fs::path& disc)
{
    return entry.fingerprint == fingerprint &&
           std::ranges::all_of(entry.files, [&](const std::string& file) { return fs::exists(disc / file); });
}

void Run(Task& task, const fs::path& disc)
{
    // An exception that left a worker thread would end the whole program, so its message is kept
    // for the report.
    try
    {
        for (const DiscFile& file : task.job->make())
        {
            task.result.files.push_back(ToUpper(file.path));
            WriteHostFile(disc / task.result.files.back(), file.bytes);
        }
    } catch (const std::exception& error)
    {
        task.error = error.what();
    }
}

void RunInParallel(std::vector<Task>& tasks, const fs::path& disc)
{
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t index = next++; index < tasks.size(); index = next++)
            Run(tasks[index], disc);
    };
    // The threads' destructors wait for them, so this returns only when all tasks are done. Being
    // declared last, the workers go before the counter that they share.
    std::vector<std::jthread> workers(std::max(1U, std::thread::hardware_concurrency()));
    for (std::jthread& worker : workers)
        worker = std::jthread(work);
}

/// Two jobs that make one file would race for it, so neither is taken as done.
void RefuseSharedFiles(Ledger& ledger, BuildReport& report)
{
    std::map<std::string, std::string> makers;
    for (auto& [name, entry] : ledger)
    {
        for (const std::string& file : entry.files)
        {
            const auto [maker, isFirst] = makers.emplace(file, name);
            if (isFirst)
                continue;
            report.errors.push_back(file + ": made by both " + Quote(maker->second) + " and " + Quote(name));
            // Zero makes both jobs run again in the next build, even if their inputs stay the
            // same.
            entry.fingerprint = ledger.at(maker->second).fingerprint = 0;
        }
    }
}

void RemoveStaleFiles(const Ledger& before, const Ledger& after, const fs::path& disc)
{
    // All wanted files are gathered first, so a file that has passed from one job to another
    // stays.
    std::set<std::string> wanted;
    for (const auto& [name, entry] : after)
        wanted.insert(entry.files.begin(), entry.files.end());
    for (const auto& [name, entry] : before)
    {
        for (const std::string& file : entry.files)
        {
            if (!wanted.contains(file))
                fs::remove(disc / file);
        }
    }
}
} // namespace

BuildReport BuildDisc(const std::vector<Job>& jobs, const BuildSettings& settings)
{
    BuildReport report;
    // The empty last part makes "out/disc" and "out/disc/" alike: both give "out/disc.ledger".
    const fs::path ledgerPath = (settings.disc / "").parent_path().string() + ".ledger";
    Ledger before = LoadLedger(ledgerPath);
    Ledger after = settings.removeStaleFiles ? Ledger() : before;

    std::vector<Task> tasks;
    std::set<std::string> names;
    for (const Job& job : jobs)
    {
        if (!names.insert(job.name).second)
        {
            report.errors.push_back(job.name + ": is made twice");
            continue;
        }
        const std::uint64_t fingerprint = Fingerprint(job.inputs).Add(settings.builderVersion).GetValue();
        LedgerEntry& entry = before[job.name];
        if (!IsUpToDate(entry, fingerprint, settings.disc))
        {
            // The entry keeps its old file names, so if the job fails, its earlier files are not
            // removed as stale.
            entry.fingerprint = 0;
            tasks.push_back({&job, {fingerprint, {}}, {}});
        }
        after[job.name] = entry;
    }

    // Should the build be interrupted, the files that it was replacing are known to be suspect.
    SaveLedger(before, ledgerPath);
    RunInParallel(tasks, settings.disc);
    for (const Task& task : tasks)
    {
        if (task.error.empty())
            after[task.job->name] = task.result;
        else
            report.errors.push_back(task.error);
    }
    report.jobsRun = static_cast<int>(tasks.size());

    RefuseSharedFiles(after, report);
    // Comes before the save: if the removal is cut short, the ledger on file still lists the old
    // files for the next build to remove.
    RemoveStaleFiles(before, after, settings.disc);
    SaveLedger(after, ledgerPath);
    return report;
}
} // namespace Disc
