// Changing bytes at random nearly always breaks a JSON text, which then gets no further than the
// parser. This changes the values instead, also within a text that itself holds JSON.

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include <nlohmann/json.hpp>

#include "protocol/json_text.h"

extern "C" std::size_t LLVMFuzzerMutate(void* data, std::size_t size, std::size_t maxSize);

namespace {

using nlohmann::json;
using Random = std::minstd_rand;

// The raw string leaves the escapes to the JSON parser. Several numbers sit at or just past the
// limits of 32-bit and 64-bit integers, and 3.5e38 is finite as a double but too large for a
// float.
constexpr char kAwkwardValues[] = R"([null, true, false, [], {}, [[]], [null], [{}], {"0": {}},
    0, 1, -1, 2, 7, 8, 10, 35, 36, 50, 51, 99, 100, -99, 0.5, 1e-320, 3.5e38, 1e300, 1.7e308, -1.7e308,
    2147483647, -2147483648, 2147483648, 253402300800, 9223372036854775807, -9223372036854775808,
    18446744073709551615, "", " ", "null", "NaN", "inf", "-1", "2147483647", "1e999", "True", "%", "{}",
    "../x", "\u0000", "\n", "\ud83c\udca1", "a,,b", "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"])";

// Gathers the value and all below it. The pointers hold only until the tree changes, so Mutate
// collects anew for each change.
void Collect(json& value, std::vector<json*>& values) {
    values.push_back(&value);
    if (!value.is_structured()) return;
    for (json& child : value) Collect(child, values);
}

// Declared ahead because MutateText and Mutate call each other.
void Mutate(json& root, Random& random);

void MutateText(std::string& text, Random& random) {
    if (json inner = protocol::ParseJson(text); inner.is_structured()) {
        Mutate(inner, random);
        text = protocol::WriteJson(inner);
        return;
    }
    const std::size_t size = text.size();
    // Leaves room to grow: a text of 5 bytes may become one of up to 21, and is then cut to the
    // size returned.
    text.resize(size + 16);
    text.resize(LLVMFuzzerMutate(text.data(), size, text.size()));
}

// The parent must not be empty, since its size is the divisor below.
void MutateChildren(json& parent, Random& random) {
    const auto child = std::next(parent.begin(), static_cast<long>(random() % parent.size()));
    if (parent.is_array() && random() % 2 == 0) {
        // The child is copied first, as growing the array may move its elements.
        parent.push_back(json(*child));
    } else {
        parent.erase(child);
    }
}

void Mutate(json& root, Random& random) {
    static const json awkward = json::parse(kAwkwardValues);
    std::vector<json*> values;
    Collect(root, values);
    const auto any = [&]() -> json& { return *values[random() % values.size()]; };

    json& value = any();
    // A filled list or object is replaced for 0 to 2 and has a child changed for 3 to 7. A string
    // is replaced for 0 to 3. A replacement comes from the input itself only for 0.
    const auto choice = random() % 8;
    if (value.is_structured() && !value.empty() && choice > 2) {
        MutateChildren(value, random);
    } else if (value.is_string() && choice > 3) {
        MutateText(value.get_ref<std::string&>(), random);
    } else {
        value = choice == 0 ? any() : awkward[random() % awkward.size()];
    }
}

}  // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(char* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    Random random(seed);
    json input = protocol::ParseJson({data, size});
    if (!input.is_structured() || random() % 10 == 0) return LLVMFuzzerMutate(data, size, maxSize);

    for (auto changes = 1 + random() % 6; changes > 0; --changes) Mutate(input, random);
    return protocol::WriteJson(input).copy(data, maxSize);
}
