/// A callback that a node leaves with a process-wide manager, and that ends with that node.
#pragma once

#include <functional>

#include "framework/Prelude.h"

namespace dunmarrow {

template <class... Args>
class OwnedCallback {
public:
    using Function = std::function<void(Args...)>;

    /// Replaces the earlier registration, whose owner can then go without disturbing this one.
    void set(Function function, Node* owner) {
        function_ = std::move(function);
        owner_ = owner;
    }

    void operator()(Args... args) const {
        if (owner_) notify(function_, args...);
    }

private:
    Function function_;
    Weak<Node> owner_;
};

}  // namespace dunmarrow
