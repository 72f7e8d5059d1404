#pragma once

#include <string>
#include <string_view>

/// Digests of texts. Each character outside 7-bit ASCII is hashed as one "?". Safe on any thread.
namespace TQCore::Utils {

namespace Crypto {
/// HMAC-SHA256, as Base64.
std::string GetHMAC(std::string_view authCreationKey, std::string_view requestData);
}  // namespace Crypto

namespace Encryption {
/// 32 upper-case hexadecimal digits.
std::string CalculateMD5Hash(std::string_view input);
}  // namespace Encryption

}  // namespace TQCore::Utils
