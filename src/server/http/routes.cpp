#include "server/http/routes.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace server {
namespace {

namespace http = boost::beast::http;

/// The path with its %-escapes decoded, or none when one is malformed or decodes to a zero byte.
std::optional<std::string> Unescape(std::string_view text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            plain += text[i];
            continue;
        }
        unsigned char byte = 0;
        const char* digits = text.data() + i + 1;
        if (i + 2 >= text.size() || std::from_chars(digits, digits + 2, byte, 16).ptr != digits + 2 ||
            byte == 0)
            return std::nullopt;
        plain += static_cast<char>(byte);
        i += 2;
    }
    return plain;
}

/// Only names that go down from the folder: no empty, "." or ".." steps, and no absolute path.
bool StaysInside(std::string_view name) {
    for (std::size_t start = 0; start <= name.size();) {
        const std::size_t end = std::min(name.find('/', start), name.size());
        const std::string_view step = name.substr(start, end - start);
        if (step.empty() || step == "." || step == "..") return false;
        start = end + 1;
    }
    return true;
}

std::string_view PathOf(std::string_view target) {
    return target.substr(0, target.find('?'));
}

}  // namespace

void Answer(Backend& backend, const Site& site, const HttpRequest& request, std::uint64_t arrival,
            const Reply& reply) {
    const std::string_view path = PathOf({request.target().data(), request.target().size()});
    const unsigned version = request.version();
    if (request.method() == http::verb::post) {
        const auto key = AppKeyOf(path);
        if (!key || *key != site.appKey) return reply(Status(http::status::not_found, version));
        const auto send = [reply, version](std::string text) {
            TextAnswer answer(http::status::ok, version);
            answer.set(http::field::content_type, "application/json");
            answer.body() = std::move(text);
            reply(std::move(answer));
        };
        if (request.body().oversized) return send(Backend::RefuseOversized());
        return backend.Submit(request.body().text, arrival, send);
    }
    constexpr std::string_view kBundles = "/bundles/";
    if (request.method() == http::verb::get && path.starts_with(kBundles))
        return reply(BundleFile(site.bundleFolder, path.substr(kBundles.size()), version));
    reply(Status(http::status::not_found, version));
}

std::optional<std::string_view> AppKeyOf(std::string_view path) {
    if (!path.starts_with('/') || !path.ends_with('/')) return std::nullopt;
    path = path.substr(1, path.size() - 2);
    const std::size_t slash = path.find('/');
    if (slash == 0 || slash == path.npos) return std::nullopt;
    const std::string_view version = path.substr(slash + 1);
    if (version.size() < 2 || version[0] != 'v' ||
        !std::all_of(version.begin() + 1, version.end(), [](unsigned char c) { return std::isdigit(c); }))
        return std::nullopt;
    return path.substr(0, slash);
}

HttpAnswer BundleFile(const std::filesystem::path& folder, std::string_view name, unsigned version) {
    const std::optional<std::string> plain = Unescape(name);
    std::error_code error;
    if (folder.empty() || !plain || !StaysInside(*plain) ||
        !std::filesystem::is_regular_file(folder / *plain, error))
        return Status(http::status::not_found, version);

    FileAnswer answer(http::status::ok, version);
    boost::beast::error_code opening;
    answer.body().open((folder / *plain).c_str(), boost::beast::file_mode::scan, opening);
    if (opening) return Status(http::status::not_found, version);
    answer.set(http::field::content_type, "application/octet-stream");
    return answer;
}

TextAnswer Status(http::status status, unsigned version) {
    return {status, version};
}

}  // namespace server
