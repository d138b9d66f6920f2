#include "server/http/routes.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include <poll.h>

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

/// A request that was not carried out, which the client may send again after the wait. One that has sent
/// too much loses its connection, so that what it sent after the request is not read.
TextAnswer SendAgain(http::status status, int seconds, unsigned version) {
    TextAnswer answer(status, version);
    answer.set(http::field::retry_after, std::to_string(seconds));
    if (status == http::status::too_many_requests) answer.set(http::field::connection, "close");
    return answer;
}

/// The backend's answer as HTTP: a request that it did not begin is one that the client may send again.
TextAnswer HttpOf(Backend::Answer said, unsigned version) {
    using Kind = Backend::Answer::Kind;
    if (said.kind == Kind::kTooMany)
        return SendAgain(http::status::too_many_requests, said.retryAfter, version);
    if (said.kind == Kind::kNotBegun) return SendAgain(http::status::service_unavailable, 1, version);
    TextAnswer answer(http::status::ok, version);
    answer.set(http::field::content_type, "application/json");
    answer.body() = std::move(said.text);
    return answer;
}

}  // namespace

void Answer(Backend& backend, const Site& site, RateBound& requests, const HttpRequest& request,
            std::uint64_t arrival, const Peer& peer, const Reply& reply) {
    const std::string_view path = PathOf({request.target().data(), request.target().size()});
    const unsigned version = request.version();
    if (const auto wait = requests.Take(peer.address))
        return reply(SendAgain(http::status::too_many_requests, *wait, version));
    if (request.method() == http::verb::post) {
        const auto key = AppKeyOf(path);
        if (!key || *key != site.appKey) return reply(Status(http::status::not_found, version));
        const auto send = [reply, version](Backend::Answer said) { reply(HttpOf(std::move(said), version)); };
        if (request.body().oversized) return send({.text = Backend::RefuseOversized()});
        const Sender sender{peer.address, [socket = peer.socket] { return HasHungUp(socket); }};
        return backend.Submit(request.body().text, arrival, sender, send);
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

// A client that has only shut down its own side may still be waiting for the answer, but one that does so
// before its answer has come is taken for gone, as most clients close the whole connection at once.
bool HasHungUp(int socket) {
    pollfd polled{.fd = socket, .events = POLLRDHUP, .revents = 0};
    return poll(&polled, 1, 0) == 1 && (polled.revents & (POLLRDHUP | POLLHUP | POLLERR)) != 0;
}

TextAnswer Status(http::status status, unsigned version) {
    return {status, version};
}

}  // namespace server
