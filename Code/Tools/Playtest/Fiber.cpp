#include "Tools/Playtest/Fiber.h"

#include <array>
#include <cassert>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/common_interface_defs.h>
#endif

namespace
{
constexpr std::size_t kStackSize = std::size_t{8} << 20;

/// Static, so that the leak checker still finds what the fiber's locals own when the process ends.
alignas(std::max_align_t) std::array<std::byte, kStackSize> s_stack;
Fiber* s_fiber = nullptr;
} // namespace

Fiber::Fiber(std::function<void()> body) : m_body(std::move(body))
{
    assert(!s_fiber && "a process has one fiber");
    s_fiber = this;

    m_own.stack = s_stack.data();
    m_own.stackSize = s_stack.size();
    getcontext(&m_own.context);
    m_own.context.uc_stack = {.ss_sp = s_stack.data(), .ss_flags = 0, .ss_size = s_stack.size()};
    makecontext(&m_own.context, Start, 0);
}

void Fiber::Resume()
{
    Switch(m_caller, m_own);
}

void Fiber::Yield()
{
    Switch(m_own, m_caller);
}

void Fiber::Start()
{
    Arrive(nullptr, s_fiber->m_caller);
    s_fiber->m_body();
    for (;;)
        s_fiber->Yield();
}

/// Not swapcontext, about which the address sanitizer warns even when it is told of every switch.
void Fiber::Switch(Side& from, Side& to)
{
    void* savedFrames = nullptr;
    volatile bool left = false;
    getcontext(&from.context);
    if (!left)
    {
        left = true;
#ifdef __SANITIZE_ADDRESS__
        __sanitizer_start_switch_fiber(&savedFrames, to.stack, to.stackSize);
#endif
        setcontext(&to.context);
    }
    Arrive(savedFrames, to);
}

void Fiber::Arrive([[maybe_unused]] void* savedFrames, [[maybe_unused]] Side& cameFrom)
{
#ifdef __SANITIZE_ADDRESS__
    __sanitizer_finish_switch_fiber(savedFrames, &cameFrom.stack, &cameFrom.stackSize);
#endif
}
