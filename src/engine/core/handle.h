#pragma once

#include <cstddef>
#include <memory>
#include <stdexcept>

namespace engine {

/// Base of everything a Handle can point at.
class Tracked {
public:
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    /// False once destroyed; the memory itself lasts until the end of that frame.
    bool IsAlive() const { return *alive_; }

protected:
    Tracked() = default;
    ~Tracked() { Expire(); }
    void Expire() { *alive_ = false; }

private:
    template <class T>
    friend class Handle;

    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

/// A reference that reads as empty once its object or component is destroyed.
/// Using an empty one throws, which the engine reports like any other exception of a component.
template <class T>
class Handle {
public:
    // The conversions are implicit so that a handle can stand wherever a pointer would.
    // NOLINTBEGIN(google-explicit-constructor)
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : target_(target), alive_(target ? target->alive_ : nullptr) {}
    Handle(T& target) : Handle(&target) {}
    // NOLINTEND(google-explicit-constructor)

    T* Get() const { return alive_ && *alive_ ? target_ : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return &**this; }

    T& operator*() const {
        if (T* target = Get()) return *target;
        throw std::logic_error("An empty or destroyed scene reference was used");
    }

    bool operator==(const Handle& other) const { return Get() == other.Get(); }

private:
    T* target_ = nullptr;
    std::shared_ptr<const bool> alive_;
};

}  // namespace engine
