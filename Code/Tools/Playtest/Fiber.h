/// Runs a function on a stack of its own, so that it can be left in the middle and taken up again.
#pragma once

#include <ucontext.h>

#include <cstddef>
#include <functional>

/// The game's entry point never returns, but scripts and tests read best as straight lines of code. A fiber gives both
/// their own stack on one thread, which keeps a run repeatable and lets the process fork. A process has one fiber in
/// its life; what is on its stack is never unwound.
class Fiber
{
public:
    explicit Fiber(std::function<void()> body);
    Fiber(const Fiber&) = delete;
    Fiber& operator=(const Fiber&) = delete;

    /// Runs the body until it yields or returns.
    void Resume();
    /// Called by the body: goes back to the caller of Resume.
    void Yield();

private:
    struct Side
    {
        ucontext_t context{};
        const void* stack = nullptr;
        std::size_t stackSize = 0;
    };

    static void Start();
    static void Switch(Side& from, Side& to);
    static void Arrive(void* savedFrames, Side& cameFrom);

    std::function<void()> m_body;
    Side m_caller;
    Side m_own;
};
