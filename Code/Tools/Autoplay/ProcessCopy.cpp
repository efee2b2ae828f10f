/*
 * Runs numbered jobs in forked children and passes their answers to the parent in the order of the
 * numbers. Each job owns a slice of one shared mapping, which its child fills before it exits and
 * the parent reads after wait has reported the end. RunCopies starts children while there is room,
 * waits for one to end, then delivers whatever is next in line.
 */
#include "Tools/Autoplay/ProcessCopy.h"

#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <map>
#include <vector>

namespace
{
enum class Progress
{
    Pending,
    Answered,
    Died,
};

[[noreturn]] void Fail(const char* call)
{
    std::perror(call);
    std::abort();
}

/// Memory that the copies share with the original.
class SharedMemory
{
public:
    explicit SharedMemory(std::size_t size)
        : m_size(size), m_start(mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0))
    {
        if (m_start == MAP_FAILED)
            Fail("mmap");
    }
    SharedMemory(const SharedMemory&) = delete;
    SharedMemory& operator=(const SharedMemory&) = delete;
    ~SharedMemory() { munmap(m_start, m_size); }

    std::span<std::byte> GetBytes() const { return {static_cast<std::byte*>(m_start), m_size}; }

private:
    std::size_t m_size;
    void* m_start;
};

/// The copy ends with its parent, and runs no destructors: the files that it knows of are still the parent's.
pid_t StartCopy(const std::function<void()>& work)
{
    const pid_t copy = fork();
    if (copy < 0)
        Fail("fork");
    if (copy > 0)
        return copy;

    prctl(PR_SET_PDEATHSIG, SIGKILL);
    work();
    // Unlike exit, this does not flush the stdio buffers, so output that the parent still holds is
    // not written twice.
    _exit(EXIT_SUCCESS);
}
} // namespace

void RunCopies(int count, int processes, std::size_t answerSize,
               const std::function<void(int, std::span<std::byte>)>& work,
               const std::function<void(int, std::span<const std::byte>)>& take)
{
    // mmap refuses a length of zero, which would end in Fail.
    if (count == 0)
        return;
    const SharedMemory answers(count * answerSize);
    const auto answerOf = [&](int index) { return answers.GetBytes().subspan(index * answerSize, answerSize); };

    std::vector<Progress> progress(count, Progress::Pending);
    std::map<pid_t, int> running;
    for (int started = 0, taken = 0; taken < count;)
    {
        // The child has its own `started`, frozen at the fork, so the increment here does not
        // disturb it.
        for (; started < count && std::ssize(running) < processes; ++started)
            running[StartCopy([&] { work(started, answerOf(started)); })] = started;

        int status = 0;
        const pid_t ended = wait(&status);
        if (ended < 0)
            Fail("wait");
        if (const auto copy = running.extract(ended))
            progress[copy.mapped()] = status == 0 ? Progress::Answered : Progress::Died;

        // If job 1 ends before job 0, it waits here as Answered; once 0 ends, both are delivered
        // in one pass.
        for (; taken < count && progress[taken] != Progress::Pending; ++taken)
            take(taken, progress[taken] == Progress::Answered ? answerOf(taken) : std::span<std::byte>());
    }
}
