#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "server/http/connection.h"

namespace server {

/// The application key of a backend address, "/KEY/vVERSION/", or none for any other path.
std::optional<std::string_view> AppKeyOf(std::string_view path);

/// The answer to a GET of "/bundles/NAME": the file of that name in `folder`, or 404 for one that is
/// missing or would lie outside it.
HttpAnswer BundleFile(const std::filesystem::path& folder, std::string_view name, unsigned version);

TextAnswer Status(boost::beast::http::status status, unsigned version);

}  // namespace server
