/*
 * Signs and checks request forms and turns them into post bodies and back. Signing covers the
 * values in the map's key order and leaves out the signature field, so a receiver can recompute
 * the signature from the whole form it was sent. Encoding and decoding mirror each other field by
 * field, and decoding refuses a doubtful body as a whole rather than returning part of it.
 */
#include "protocol/form.h"

#include <algorithm>
#include <charconv>

#include "protocol/digest.h"

namespace protocol {
namespace {

bool NeedsEscape(char c) {
    const bool alphanumeric = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    return !alphanumeric && c != '-' && c != '.' && c != '_' && c != '~';
}

std::optional<std::string> Unescape(std::string_view text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            plain += text[i] == '+' ? ' ' : text[i];
            continue;
        }
        // At the end of the text this yields fewer than two characters, which the next check
        // refuses, as in "%4".
        const std::string_view digits = text.substr(i + 1, 2);
        unsigned char byte = 0;
        // from_chars stops at the first character that is not a hex digit, so "%4G" advances by
        // one and is refused.
        if (std::from_chars(digits.begin(), digits.end(), byte, 16).ptr - digits.begin() != 2)
            return std::nullopt;
        plain += static_cast<char>(byte);
        i += 2;
    }
    return plain;
}

/// Removes the text up to and including the first `separator`, and returns what stood before it.
std::string_view TakeUntil(std::string_view& text, char separator) {
    const std::string_view head = text.substr(0, text.find(separator));
    // Without a separator the head is the whole text, and the limit keeps the removal from running
    // past its end. "a=1&b=2" gives "a=1" and leaves "b=2".
    text.remove_prefix(std::min(head.size() + 1, text.size()));
    return head;
}

}  // namespace

std::string Signature(const Form& form, std::string_view hashKey) {
    std::string text;
    // Empty only before the first value, so an empty first value still gets its "|": the values ""
    // and "2" join to "|2".
    const char* separator = "";
    for (const auto& [key, value] : form) {
        if (key == kSignatureField) continue;
        text.append(separator).append(value);
        separator = "|";
    }
    return Md5Hex(text.append(hashKey));
}

Form Signed(Form form, std::string_view hashKey) {
    // A signature already in the form is not signed and is overwritten here.
    form[kSignatureField] = Signature(form, hashKey);
    return form;
}

bool HasValidSignature(const Form& form, std::string_view hashKey) {
    const auto given = form.find(kSignatureField);
    return given != form.end() && SecretsEqual(given->second, Signature(form, hashKey));
}

std::string UrlEscaped(std::string_view text) {
    constexpr char kDigits[] = "0123456789ABCDEF";
    std::string escaped;
    for (char c : text) {
        // A negative char would index before the digits. Byte 0xE9 splits into 14 and 9 and
        // becomes "%E9".
        const auto byte = static_cast<unsigned char>(c);
        if (NeedsEscape(c))
            escaped += {'%', kDigits[byte / 16], kDigits[byte % 16]};
        else
            escaped += c;
    }
    return escaped;
}

std::string EncodeForm(const Form& form) {
    std::string body;
    for (const auto& [key, value] : form) {
        if (!body.empty()) body += '&';
        body += UrlEscaped(key) + '=' + UrlEscaped(value);
    }
    return body;
}

std::optional<Form> DecodeForm(std::string_view body) {
    Form form;
    while (!body.empty()) {
        std::string_view field = TakeUntil(body, '&');
        // Only the first "=" splits: "a=b=c" has the value "b=c", and "a" alone has an empty
        // value.
        auto key = Unescape(TakeUntil(field, '='));
        auto value = Unescape(field);
        // The count is tested before the insertion, so 64 fields pass and a 65th is refused.
        if (!key || !value || form.size() == kMaxFormFields) return std::nullopt;
        if (!form.emplace(std::move(*key), std::move(*value)).second) return std::nullopt;
    }
    return form;
}

}  // namespace protocol
