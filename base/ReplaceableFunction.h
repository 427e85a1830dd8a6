#pragma once

#include <functional>
#include <utility>

// A process-wide service that a higher layer or a test replaces (the clock, the desktop opener).
// Replacing it with an empty function restores the default.
template <typename Signature>
class ReplaceableFunction {
public:
    using Function = std::function<Signature>;

    explicit ReplaceableFunction(Function fallback) : fallback(fallback), current(std::move(fallback)) {}

    // Installs next and returns the function it replaces.
    Function Replace(Function next)
    {
        if (!next)
            next = fallback;
        std::swap(current, next);
        return next;
    }

    template <typename... Args>
    decltype(auto) operator()(Args&&... args) const
    {
        return current(std::forward<Args>(args)...);
    }

private:
    Function fallback;
    Function current;
};
