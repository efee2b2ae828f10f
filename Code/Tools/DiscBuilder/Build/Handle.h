/// Owns an object of a C library, and gives it back with that library's function.
#pragma once

#include <memory>

namespace Disc
{
template <auto Release>
struct Releaser
{
    template <typename Object>
    void operator()(Object* object) const
    {
        Release(object);
    }
};

template <typename Object, auto Release>
using Handle = std::unique_ptr<Object, Releaser<Release>>;
} // namespace Disc
