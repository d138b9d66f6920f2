#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace protocol {

/// The fields of one request, in the order in which they are signed.
using Form = std::map<std::string, std::string, std::less<>>;

inline constexpr char kDefaultAppKey[] = "pomquill_tw";
inline constexpr char kFormContentType[] = "application/x-www-form-urlencoded";
inline constexpr char kSignatureField[] = "hash";
inline constexpr std::size_t kMaxFormFields = 64;

/// The MD5 of every value but the signature itself, joined with "|" and followed by the key.
std::string Signature(const Form& form, std::string_view hashKey);

/// `form` with its signature added.
Form Signed(Form form, std::string_view hashKey);

bool HasValidSignature(const Form& form, std::string_view hashKey);

/// The text as it may stand in an address or a form; a space becomes "%20".
std::string UrlEscaped(std::string_view text);

/// The body of a form post.
std::string EncodeForm(const Form& form);

/// The fields of a form post; none for a broken escape, a repeated key or too many fields.
std::optional<Form> DecodeForm(std::string_view body);

}  // namespace protocol
