#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "server/backend.h"
#include "server/http/connection.h"
#include "server/rate_bound.h"

namespace server {

/// What a server's addresses lead to, besides its backend.
struct Site {
    std::string appKey;
    std::filesystem::path bundleFolder;
};

/// Posts to the application's address go to the backend, which replies from its own threads, and GETs of
/// "/bundles/NAME" to the bundle folder, which replies at once; but a request beyond the bound of its
/// address is answered at once with status 429 and the seconds after which it may come again.
void Answer(Backend& backend, const Site& site, RateBound& requests, const HttpRequest& request,
            std::uint64_t arrival, const Peer& peer, const Reply& reply);

/// Whether the client on the other end of an open socket has hung up, or shut down its side, and can
/// send no more.
bool HasHungUp(int socket);

/// The application key of a backend address, "/KEY/vVERSION/", or none for any other path.
std::optional<std::string_view> AppKeyOf(std::string_view path);

/// The answer to a GET of "/bundles/NAME": the file of that name in `folder`, or 404 for one that is
/// missing or would lie outside it.
HttpAnswer BundleFile(const std::filesystem::path& folder, std::string_view name, unsigned version);

TextAnswer Status(boost::beast::http::status status, unsigned version);

}  // namespace server
