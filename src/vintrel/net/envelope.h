#pragma once

#include <optional>
#include <string_view>

#include "vintrel/net/pipeline.h"

namespace vintrel {

/// The answer in a response; none, after a debug line, when it is not an object with a "result".
std::optional<Answer> parseRequestWithJson(const Runtime& runtime, API version, std::string_view action,
                                           const engine::WebRequest& response);

/// The code of a refusal that any action may get; none for other texts.
std::optional<ErrorCode> CommonErrorCode(std::string_view errorText);

}  // namespace vintrel
