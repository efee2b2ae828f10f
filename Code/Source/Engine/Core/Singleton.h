/// Objects of which the program has one, made on first use.
#pragma once

#include <cstddef>
#include <new>

/// The program's one T. It is never destroyed: the singletons point into one another, and the power button may end
/// the program in the middle of a call to any of them.
template <typename T>
T& Immortal()
{
    alignas(T) static std::byte s_storage[sizeof(T)];
    static T* const s_instance = new (s_storage) T();
    return *s_instance;
}

template <typename T>
class Singleton
{
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    static T& GetInstance() { return Immortal<T>(); }

protected:
    Singleton() = default;
    ~Singleton() = default;
};
