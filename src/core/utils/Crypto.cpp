/*
 * Reduces the input to ASCII, hashes those bytes and encodes the digest as text.
 */
#include "core/utils/Crypto.h"

#include "core/utils/Utf8.h"
#include "platform/data/Encoding.h"
#include "platform/data/Hashing.h"

namespace TQCore::Utils {

std::string Crypto::GetHMAC(std::string_view authCreationKey, std::string_view requestData) {
    // The key is reduced as well, so a two-byte "é" in it counts as one byte.
    return Platform::EncodeBase64(Platform::HmacSha256(ToAscii(authCreationKey), ToAscii(requestData)));
}

std::string Encryption::CalculateMD5Hash(std::string_view input) {
    return Platform::EncodeHex(Platform::Md5(ToAscii(input)), Platform::LetterCase::Upper);
}

}  // namespace TQCore::Utils
