/// Work done in a forked copy of this process, which takes the whole game with it and leaves the original untouched.
#pragma once

#include <cstddef>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <type_traits>

/// Calls `work(i, answer)` for each i below `count`, each in a copy of its own and up to `processes` at a time. In the
/// order of i, `take(i, answer)` is then given what the copy wrote; nothing, if the copy died.
void RunCopies(int count, int processes, std::size_t answerSize,
               const std::function<void(int, std::span<std::byte>)>& work,
               const std::function<void(int, std::span<const std::byte>)>& take);

template <typename Answer>
void ForEachInCopy(int count, int processes, const std::function<Answer(int)>& work,
                   const std::function<void(int, const std::optional<Answer>&)>& take)
{
    static_assert(std::is_trivially_copyable_v<Answer>, "an answer cannot point into the copy that gave it");
    RunCopies(
        count, processes, sizeof(Answer),
        [&](int index, std::span<std::byte> bytes) {
            std::construct_at(reinterpret_cast<Answer*>(bytes.data()), work(index));
        },
        [&](int index, std::span<const std::byte> bytes) {
            take(index, bytes.empty() ? std::nullopt : std::optional(*reinterpret_cast<const Answer*>(bytes.data())));
        });
}

/// What `work` would answer, without any of its effects. If the copy dies, so does this process.
template <typename Work>
std::invoke_result_t<Work> Imagine(Work work)
{
    using Answer = std::invoke_result_t<Work>;
    std::optional<Answer> result;
    ForEachInCopy<Answer>(
        1, 1, [&](int) { return work(); }, [&](int, const std::optional<Answer>& answer) { result = answer; });
    if (!result)
        std::abort();
    return *result;
}
