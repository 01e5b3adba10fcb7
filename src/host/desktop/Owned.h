/// Sole ownership of an object of a C library, which `Free` releases.
#pragma once

#include <memory>

namespace dunmarrow::desktop {

template <auto Free>
struct FreeWith {
    void operator()(auto* object) const { Free(object); }
};

template <class T, auto Free>
using Owned = std::unique_ptr<T, FreeWith<Free>>;

}  // namespace dunmarrow::desktop
