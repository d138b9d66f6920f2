#include "vintrel/numbers/vintrel_double.h"

#include <cctype>
#include <cmath>
#include <random>

#include <fmt/format.h>

#include "engine/core/clock.h"

namespace vintrel {

VintrelDouble VintrelDouble::Random(double min, double max, const engine::Clock& clock) {
    std::mt19937_64 generator(clock.Now().time_since_epoch().count());
    return (max - min) * std::uniform_real_distribution<>()(generator) + min;
}

std::string VintrelDouble::ToString(std::string_view format) const {
    return ToString(format, std::locale::classic());
}

std::string VintrelDouble::ToString(std::string_view format, const std::locale& locale) const {
    // The flag that applies the locale stands just before the type's letter.
    std::string pattern(format);
    const bool hasType = !format.empty() && std::isalpha(static_cast<unsigned char>(format.back()));
    pattern.insert(format.size() - (hasType ? 1 : 0), "L");
    return fmt::vformat(locale, "{:" + pattern + "}", fmt::make_format_args(doubleValue_));
}

bool VintrelDouble::Equals(VintrelDouble other) const {
    return doubleValue_ == other.doubleValue_ || (std::isnan(doubleValue_) && std::isnan(other.doubleValue_));
}

bool VintrelDouble::Equals(const std::any& other) const {
    const auto* value = std::any_cast<VintrelDouble>(&other);
    return value && Equals(*value);
}

std::size_t VintrelDouble::GetHashCode() const {
    return std::hash<double>()(std::isnan(doubleValue_) ? std::nan("") : doubleValue_);
}

}  // namespace vintrel
