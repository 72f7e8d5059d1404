/*
 * Wraps OpenSSL's digests, comparison and random source so that results are raw bytes in a
 * std::string and failures are exceptions. NewUuid builds on RandomBytes and writes its result as
 * hex.
 */
#include "platform/data/Hashing.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <stdexcept>

#include "platform/data/Encoding.h"
#include "platform/internal/Bytes.h"

namespace Platform {

std::string Md5(std::string_view bytes) {
    // OpenSSL writes straight into the string, so it must already have the digest's full size.
    std::string digest(16, '\0');
    if (!EVP_Digest(bytes.data(), bytes.size(), Unsigned(digest), nullptr, EVP_md5(), nullptr)) {
        throw std::runtime_error("MD5 is not available");
    }
    return digest;
}

std::string Sha256(std::string_view bytes) {
    std::string digest(32, '\0');
    if (!EVP_Digest(bytes.data(), bytes.size(), Unsigned(digest), nullptr, EVP_sha256(), nullptr)) {
        throw std::runtime_error("SHA-256 is not available");
    }
    return digest;
}

std::string HmacSha256(std::string_view key, std::string_view message) {
    std::string digest(32, '\0');
    // A null key would mean "the same as last time".
    const char* keyBytes = key.empty() ? "" : key.data();
    if (!HMAC(EVP_sha256(), keyBytes, static_cast<int>(key.size()), Unsigned(message), message.size(), Unsigned(digest),
              nullptr)) {
        throw std::runtime_error("HMAC-SHA256 is not available");
    }
    return digest;
}

bool EqualInConstantTime(std::string_view a, std::string_view b) {
    // Sizes are compared first, as CRYPTO_memcmp reads the same count from both; a difference in
    // length therefore returns at once.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string RandomBytes(size_t count) {
    std::string bytes(count, '\0');
    // Failure may be 0 or -1, so only 1 counts as success.
    if (RAND_bytes(Unsigned(bytes), static_cast<int>(count)) != 1) throw std::runtime_error("no secure random source");
    return bytes;
}

std::string NewUuid() {
    std::string bytes = RandomBytes(16);
    // Keeps the low four bits: 0xA7 becomes 0x47.
    bytes[6] = static_cast<char>((bytes[6] & 0x0f) | 0x40);  // version 4
    bytes[8] = static_cast<char>((bytes[8] & 0x3f) | 0x80);  // the standard variant
    std::string text = EncodeHex(bytes);
    // Goes from the back so that no hyphen shifts a later position, which splits the 32 digits
    // 8-4-4-4-12.
    for (const size_t position : {20, 16, 12, 8}) text.insert(position, 1, '-');
    return text;
}

}  // namespace Platform
