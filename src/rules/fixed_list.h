/*
 * Keeps a list in an inline array plus a count of the items in use. Slots past the count hold
 * default or stale values, which `end` hides from iteration, `remove` and comparison. The filling
 * constructors go through `push_back`, so its capacity rule covers them too.
 */
#pragma once

#include <algorithm>
#include <array>
#include <cassert>
#include <cstddef>
#include <initializer_list>
#include <span>

namespace rules {

/// A list that never allocates and holds at most `Capacity` items.
template <class T, std::size_t Capacity>
class FixedList {
public:
    using value_type = T;
    using const_iterator = const T*;

    constexpr FixedList() = default;
    constexpr FixedList(std::initializer_list<T> items) : FixedList(std::span<const T>(items)) {}
    constexpr explicit FixedList(std::span<const T> items) {
        for (const T& item : items) push_back(item);
    }

    constexpr std::size_t size() const { return size_; }
    constexpr bool empty() const { return size_ == 0; }

    constexpr T* begin() { return items_.data(); }
    constexpr T* end() { return begin() + size_; }
    constexpr const T* begin() const { return items_.data(); }
    constexpr const T* end() const { return begin() + size_; }

    constexpr const T& operator[](std::size_t index) const {
        assert(index < size_);
        return items_[index];
    }

    // The list must hold fewer than `Capacity` items before the call.
    constexpr void push_back(const T& item) {
        assert(size_ < Capacity);
        items_[size_++] = item;
    }

    /// Removes every item equal to `item`; the others keep their order.
    constexpr void remove(T item) { size_ = std::remove(begin(), end(), item) - begin(); }
    // Resets the count alone: old items stay in the array until they are overwritten.
    constexpr void clear() { size_ = 0; }

    friend constexpr bool operator==(const FixedList& a, const FixedList& b) {
        return std::ranges::equal(a, b);
    }

private:
    // The braces build all `Capacity` items up front, so `T` needs a default constructor.
    std::array<T, Capacity> items_{};
    std::size_t size_ = 0;
};

}  // namespace rules
