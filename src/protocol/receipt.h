#pragma once

#include <string>
#include <string_view>

#include "protocol/digest.h"

namespace protocol {

/// The signature of a receipt of the test store. A receipt is a JSON object with the texts
/// "orderId" and "productId".
inline std::string ReceiptSignature(std::string_view receipt, std::string_view hashKey) {
    return Sha256Hex(std::string(receipt).append(hashKey));
}

}  // namespace protocol
