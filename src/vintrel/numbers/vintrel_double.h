#pragma once

#include <any>
#include <cstddef>
#include <locale>
#include <string>
#include <string_view>
#include <utility>

namespace engine {
class Clock;
}

namespace vintrel {

/// A number that stands wherever a double would, except that `Equals` holds between two NaNs.
class VintrelDouble {
public:
    // NOLINTBEGIN(google-explicit-constructor)
    constexpr VintrelDouble(double value = 0) : doubleValue_(value) {}
    constexpr operator double() const { return doubleValue_; }
    // NOLINTEND(google-explicit-constructor)

    /// A value from `min` up to `max`, drawn by a new generator that the clock seeds.
    static VintrelDouble Random(double min, double max, const engine::Clock& clock);

    constexpr VintrelDouble& operator++() { return *this = doubleValue_ + 1; }
    constexpr VintrelDouble& operator--() { return *this = doubleValue_ - 1; }
    constexpr VintrelDouble operator++(int) { return std::exchange(*this, doubleValue_ + 1); }
    constexpr VintrelDouble operator--(int) { return std::exchange(*this, doubleValue_ - 1); }

    /// `format` is what follows the colon in a format string, such as ".2f"; a malformed one throws.
    std::string ToString(std::string_view format = "") const;
    /// The same with the locale's decimal point and grouping.
    std::string ToString(std::string_view format, const std::locale& locale) const;
    std::string ToString(const std::locale& locale) const { return ToString("", locale); }

    bool Equals(VintrelDouble other) const;
    /// False for a value of any other type.
    bool Equals(const std::any& other) const;
    bool Equals(double other) const { return Equals(VintrelDouble(other)); }
    /// The same for values that are `Equals`.
    std::size_t GetHashCode() const;

private:
    double doubleValue_;
};

}  // namespace vintrel
