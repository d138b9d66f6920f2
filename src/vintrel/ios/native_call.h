#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace vintrel::ios {

/// The native host lacks an entry point, which the text names.
class EntryPointNotFound : public std::runtime_error {
public:
    explicit EntryPointNotFound(const std::string& entry) : std::runtime_error("missing function " + entry) {}
};

/// Gives the address of a native entry point by its name, or null.
using Library = std::function<void*(const std::string& entry)>;

/// Looks among what is linked into the running program.
void* FindInProgram(const std::string& entry);

/// A string literal as a template argument.
template <std::size_t Size>
struct Literal {
    // NOLINTNEXTLINE(google-explicit-constructor)
    constexpr Literal(const char (&literal)[Size]) { std::copy_n(literal, Size, text); }
    char text[Size]{};
};

/// Product ids as one text, each followed by the field separator.
std::string Packed(const std::vector<std::string>& ids);

template <class Value>
const Value& Packed(const Value& value) {
    return value;
}

inline const char* Native(const std::string& text) {
    return text.c_str();
}

template <class Number>
Number Native(Number number) {
    return number;
}

template <class Signature, Literal... names>
struct NativeCall;

/// Calls the C function "IOSBridge_" + `operation` with the names of the reply methods, followed by the
/// caller's arguments. A text that it returns stays the host's.
template <class Result, class... Arguments, Literal operation, Literal... replies>
struct NativeCall<Result(Arguments...), operation, replies...> {
    Result operator()(Arguments... arguments) const {
        if constexpr (std::is_same_v<Result, std::string>) {
            const char* text = Invoke<const char*>(replies.text..., Native(Packed(arguments))...);
            return text ? text : "";
        } else {
            return Invoke<Result>(replies.text..., Native(Packed(arguments))...);
        }
    }

    template <class NativeResult, class... NativeArguments>
    NativeResult Invoke(NativeArguments... arguments) const {
        const std::string entry = std::string("IOSBridge_") + operation.text;
        void* address = library(entry);
        if (!address) throw EntryPointNotFound(entry);
        return reinterpret_cast<NativeResult (*)(NativeArguments...)>(address)(arguments...);
    }

    const Library& library;
};

}  // namespace vintrel::ios
