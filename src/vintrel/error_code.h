#pragma once

namespace vintrel {

/// Why an operation failed. A listener's failure method receives it as an `int`, which is why the
/// enumeration is unscoped.
enum ErrorCode : int {
    ERROR_CODE_NETWORK_NOT_REACHABLE = -100,
    ERROR_CODE_TIME_OUT = -200,
    ERROR_CODE_OLDER_VERSION = -300,
    ERROR_CODE_ACCOUNT_FAILED = -400,  ///< The server does not know the account token.
    ERROR_CODE_ACCESS_FAILED = -500,   ///< No answer, or one that cannot be read.
    ERROR_CODE_MAINTAINING = -501,
    ERROR_CODE_IRREGULAR = -600,   ///< A refusal with no code of its own, or a call while busy.
    ERROR_CODE_ID_CHANGED = -700,  ///< The record is bound to another platform account.
    ERROR_CODE_UPLOAD_FAILED = -800,
    ERROR_CODE_NOT_SUPPORT = -900,
    ERROR_CODE_USER_NAME_DUPLICATE = -1000,
    ERROR_CODE_USER_NAME_FORMAT = -1100,
};

}  // namespace vintrel
