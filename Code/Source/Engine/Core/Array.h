/// A list on the heap, for what is sized at load time or grows rarely.
#pragma once

#include <algorithm>
#include <span>
#include <utility>
#include <vector>

/// Growing moves the elements, so it ends every reference to one.
template <typename T>
class Array
{
public:
    /// What Find answers for a missing value.
    static constexpr int kNone = -1;

    int GetSize() const { return static_cast<int>(m_elements.size()); }
    int GetCapacity() const { return static_cast<int>(m_elements.capacity()); }
    bool IsEmpty() const { return m_elements.empty(); }

    T& operator[](int i) { return m_elements[i]; }
    const T& operator[](int i) const { return m_elements[i]; }
    T& Get(int i) { return m_elements[i]; }
    const T& Get(int i) const { return m_elements[i]; }

    /// Emptying keeps the buffer; only emptying an empty array frees it.
    void SetSize(int size)
    {
        if (size == 0 && IsEmpty())
            Delete();
        GrowTo(size);
        m_elements.resize(size);
    }
    void Clear() { m_elements.clear(); }
    void GrowTo(int capacity) { m_elements.reserve(capacity); }
    void GrowBy(int count) { GrowTo(GetSize() + count); }

    void Append(T value)
    {
        if (GetSize() == GetCapacity())
            GrowBy(IsEmpty() ? kFirstCapacity : GetSize());
        m_elements.push_back(std::move(value));
    }

    /// Keeps the order of the rest.
    void Remove(int i) { m_elements.erase(begin() + i); }

    int Find(const T& value) const
    {
        const auto found = std::find(begin(), end(), value);
        return found == end() ? kNone : static_cast<int>(found - begin());
    }

    void SetArray(std::span<const T> values) { m_elements = std::vector<T>(values.begin(), values.end()); }
    void Delete() { m_elements = std::vector<T>(); }

    auto begin() { return m_elements.begin(); }
    auto end() { return m_elements.end(); }
    auto begin() const { return m_elements.begin(); }
    auto end() const { return m_elements.end(); }

private:
    static constexpr int kFirstCapacity = 2;

    std::vector<T> m_elements;
};
