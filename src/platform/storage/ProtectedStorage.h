#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

/// Credentials by name, encrypted under a random key that is made for each install. Both files are readable by their
/// owner only. Every change is written at once; a failure is logged and gives false.
class ProtectedStorage {
public:
    /// A store that cannot be decrypted is set aside.
    explicit ProtectedStorage(const std::filesystem::path& folder);

    std::optional<std::string> Get(std::string_view name) const;
    bool Set(std::string_view name, std::string secret);
    bool Delete(std::string_view name);

private:
    void Load();
    bool Save();

    std::filesystem::path m_keyFile;
    std::filesystem::path m_storeFile;
    std::string m_key;
    std::map<std::string, std::string, std::less<>> m_secrets;
    bool m_changed = false;
};

}  // namespace Platform
