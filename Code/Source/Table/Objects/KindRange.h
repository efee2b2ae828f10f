/// The objects of one kind in a list of game objects, as a range of references in list order.
#pragma once

#include "Table/Objects/GameObject.h"

#include <cstddef>
#include <iterator>

/// It is its own iterator, and copies nothing: the list must not change while it is walked.
template <class Kind>
class KindRange
{
public:
    using value_type = Kind;
    using difference_type = std::ptrdiff_t;

    KindRange(GameObject* const* first, GameObject* const* end) : m_at(first), m_end(end) { SkipOtherKinds(); }

    KindRange begin() const { return *this; }
    std::default_sentinel_t end() const { return {}; }
    bool operator==(std::default_sentinel_t) const { return m_at == m_end; }

    Kind& operator*() const { return static_cast<Kind&>(**m_at); }
    void operator++(int) { ++*this; }

    KindRange& operator++()
    {
        ++m_at;
        SkipOtherKinds();
        return *this;
    }

private:
    void SkipOtherKinds()
    {
        while (m_at != m_end && !(*m_at)->Is<Kind>())
            ++m_at;
    }

    GameObject* const* m_at;
    GameObject* const* m_end;
};
