/*
 * Keeps named secrets in memory and writes them all, encrypted as one block, whenever one changes.
 * Set and Delete alter the map and call Save, which packs it, seals it under the key and replaces
 * the store file. The constructor goes the other way through Load and Unseal, and starts empty
 * when the store cannot be read. The key lives in a file of its own and is made by the first save
 * that lacks a whole one.
 */
#include "platform/storage/ProtectedStorage.h"

#include <openssl/evp.h>

#include <memory>

#include "platform/data/Binary.h"
#include "platform/data/Hashing.h"
#include "platform/data/Quoting.h"
#include "platform/diagnostics/Log.h"
#include "platform/internal/Bytes.h"
#include "platform/storage/Files.h"

namespace Platform {
namespace {

// The store is a nonce, an authentication tag and the secrets under AES-256-GCM.
constexpr size_t KEY_BYTES = 32;
constexpr size_t NONCE_BYTES = 12;
constexpr int TAG_BYTES = 16;
constexpr BinaryFormat FORMAT{"secrets", 1};

// The numbers are those that EVP_CipherInit_ex takes.
enum class Direction { Decrypt = 0, Encrypt = 1 };

/// Encrypting fills `tag`; decrypting fails unless it matches.
std::string Transform(Direction direction, std::string_view key, std::string_view nonce, std::string& tag,
                      std::string_view input) {
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> owner(EVP_CIPHER_CTX_new(),
                                                                                EVP_CIPHER_CTX_free);
    EVP_CIPHER_CTX* cipher = owner.get();
    std::string output(input.size(), '\0');
    int length = 0;
    // The order matters: the key and nonce come before the data, and the expected tag must be set
    // before the final call, which compares it when decrypting. When encrypting, the tag exists
    // only after that call.
    const bool succeeded =
        cipher &&
        EVP_CipherInit_ex(cipher, EVP_aes_256_gcm(), nullptr, Unsigned(key), Unsigned(nonce),
                          static_cast<int>(direction)) &&
        EVP_CipherUpdate(cipher, Unsigned(output), &length, Unsigned(input), static_cast<int>(input.size())) &&
        (direction == Direction::Encrypt || EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_SET_TAG, TAG_BYTES, tag.data())) &&
        EVP_CipherFinal_ex(cipher, Unsigned(output) + length, &length) &&
        (direction == Direction::Decrypt || EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_GET_TAG, TAG_BYTES, tag.data()));
    // The decrypted bytes are already in `output` before the tag is checked, so they must not be
    // returned on failure.
    if (!succeeded) throw std::runtime_error("the cipher refused the data");
    return output;
}

std::string Seal(std::string_view key, std::string_view plain) {
    // GCM needs a nonce that is not used twice under one key, so each save draws a new one. 100
    // bytes of plain text give 12 + 16 + 100 = 128.
    const std::string nonce = RandomBytes(NONCE_BYTES);
    std::string tag(TAG_BYTES, '\0');
    const std::string encrypted = Transform(Direction::Encrypt, key, nonce, tag, plain);
    return nonce + tag + encrypted;
}

std::string Unseal(std::string_view key, std::string_view sealed) {
    // The cipher is given only a pointer to the key and reads 32 bytes from it, so a shorter one
    // must be stopped here.
    if (key.size() != KEY_BYTES) throw std::runtime_error("its key is missing or damaged");
    if (sealed.size() <= NONCE_BYTES + TAG_BYTES) throw std::runtime_error("it is cut short");
    std::string tag(sealed.substr(NONCE_BYTES, TAG_BYTES));
    return Transform(Direction::Decrypt, key, sealed.substr(0, NONCE_BYTES), tag,
                     sealed.substr(NONCE_BYTES + TAG_BYTES));
}

}  // namespace

ProtectedStorage::ProtectedStorage(const std::filesystem::path& folder)
    : m_keyFile(folder / "protected.key"),
      m_storeFile(folder / "protected.dat"),
      m_key(ReadFile(m_keyFile).value_or("")) {
    if (std::error_code ignored; !std::filesystem::exists(m_storeFile, ignored)) return;
    try {
        Load();
    } catch (const std::runtime_error& error) {
        Log::Warning("{} cannot be read and is set aside: {}", QuotedPath(m_storeFile), error.what());
        SetAside(m_storeFile);
        // Load may have added some secrets before it failed.
        m_secrets.clear();
    }
}

void ProtectedStorage::Load() {
    const std::string plain = Unseal(m_key, ReadFile(m_storeFile).value_or(""));
    BinaryReader reader(plain, FORMAT);
    for (size_t left = reader.ReadCount(); left > 0; --left) {
        // Read in a statement of its own, because the order in which arguments are evaluated is
        // not fixed and the name comes first in the file.
        std::string name = reader.ReadString();
        m_secrets.emplace(std::move(name), reader.ReadString());
    }
}

bool ProtectedStorage::Save() {
    if (!m_changed) return true;
    BinaryWriter writer(FORMAT);
    writer.WriteCount(m_secrets.size());
    for (const auto& [name, secret] : m_secrets) {
        writer.WriteString(name);
        writer.WriteString(secret);
    }
    try {
        // The new key reaches the disk before the store that needs it, and m_key only after that,
        // so a failed write makes the next save try again.
        if (m_key.size() != KEY_BYTES) {
            const std::string key = RandomBytes(KEY_BYTES);
            SetAside(m_keyFile);
            WriteFileAtomically(m_keyFile, key);
            m_key = key;
        }
        WriteFileAtomically(m_storeFile, Seal(m_key, writer.Bytes()));
    } catch (const std::runtime_error& error) {
        Log::Warning("The protected storage was not saved: {}", error.what());
        return false;
    }
    m_changed = false;
    return true;
}

std::optional<std::string> ProtectedStorage::Get(std::string_view name) const {
    const auto entry = m_secrets.find(name);
    return entry == m_secrets.end() ? std::nullopt : std::optional(entry->second);
}

// On failure the new secret stays in memory and m_changed stays true, so a later Set or Delete
// writes it too, even one that changes nothing.
bool ProtectedStorage::Set(std::string_view name, std::string secret) {
    m_changed |= Get(name) != secret;
    m_secrets.insert_or_assign(std::string(name), std::move(secret));
    return Save();
}

bool ProtectedStorage::Delete(std::string_view name) {
    m_changed |= m_secrets.erase(std::string(name)) > 0;
    return Save();
}

}  // namespace Platform
