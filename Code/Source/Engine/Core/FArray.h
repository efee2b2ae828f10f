/// A list of fixed capacity that lives inside its owner, so that play never touches the heap.
#pragma once

#include <algorithm>
#include <array>
#include <cassert>
#include <utility>

/// All N elements exist for the array's whole life; the size only says how many are in use.
template <typename T, int N>
class FArray
{
public:
    /// What Find answers for a missing value, and Append for a full array.
    static constexpr int kNone = -1;

    constexpr int GetSize() const { return m_size; }
    static constexpr int GetCapacity() { return N; }
    constexpr bool IsEmpty() const { return m_size == 0; }
    constexpr bool IsFull() const { return m_size == N; }

    constexpr void SetCurrentSize(int size)
    {
        assert(size >= 0 && size <= N);
        m_size = size;
    }
    constexpr void SetToCapacity() { m_size = N; }
    constexpr void Clear() { m_size = 0; }

    constexpr T& operator[](int i) { return m_elements[Checked(i)]; }
    constexpr const T& operator[](int i) const { return m_elements[Checked(i)]; }
    constexpr T& Get(int i) { return (*this)[i]; }
    constexpr const T& Get(int i) const { return (*this)[i]; }
    constexpr T* GetBuffer() { return m_elements.data(); }

    /// Returns the new size. A full array refuses with kNone and leaves the value with the caller.
    template <typename U = T>
    constexpr int Append(U&& value)
    {
        if (IsFull())
            return kNone;
        m_elements[m_size] = std::forward<U>(value);
        return ++m_size;
    }

    /// Keeps the order of the rest. An element that owns something gives it up here.
    constexpr void Remove(int i)
    {
        [[maybe_unused]] const T removed = std::move((*this)[i]);
        std::move(begin() + i + 1, end(), begin() + i);
        --m_size;
    }

    constexpr int Find(const T& value) const
    {
        const T* found = std::find(begin(), end(), value);
        return found == end() ? kNone : static_cast<int>(found - begin());
    }

    constexpr T* begin() { return m_elements.data(); }
    constexpr T* end() { return begin() + m_size; }
    constexpr const T* begin() const { return m_elements.data(); }
    constexpr const T* end() const { return begin() + m_size; }

private:
    constexpr int Checked(int i) const
    {
        assert(i >= 0 && i < m_size);
        return i;
    }

    int m_size = 0;
    std::array<T, N> m_elements{};
};
