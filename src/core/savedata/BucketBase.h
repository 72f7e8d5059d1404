#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/data/Json.h"
#include "platform/storage/Preferences.h"

namespace TQCore::SaveData {

class SaveDataManager;

/// A group of saved values that is stored as one entry of the preferences: a JSON envelope around the gzipped table.
/// The keys of its table are full keys, that is a key that it owns followed by any sub key.
class BucketBase {
public:
    using KeyTable = std::map<std::string, BucketBase*, std::less<>>;

    /// A key that the bucket owns. One whose values are saved texts says how they decode: `decode` throws when a text
    /// is damaged. They are decoded as the bucket is loaded, before anything can be saved over the copies that the
    /// save before holds of them.
    struct OwnedKey {
        // NOLINTNEXTLINE(google-explicit-constructor): a plain key is written as its name in a bucket's table.
        OwnedKey(const char* name) : name(name) {}
        OwnedKey(const char* name, Platform::SavedTextDecoder decode) : name(name), decode(std::move(decode)) {}

        const char* name;
        Platform::SavedTextDecoder decode;
    };

    static constexpr auto KEY_VERSION = "version";
    static constexpr auto KEY_DATA = "data";
    static constexpr auto KEY_COMPRESSED = "compressed";

    virtual ~BucketBase() = default;

    const std::string& GetBucketKey() const { return m_bucketKey; }
    /// Enters this bucket as the owner of its keys.
    virtual void AddKeys(KeyTable& keyBucketDict);

    /// Null when the key is not held.
    const Platform::Json* GetValue(std::string_view key) const { return m_data.Find(key); }
    void SetValue(std::string key, Platform::Json value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Writes to the preferences, and only when something has been set or deleted since the last time.
    void SaveToDisk();
    /// A damaged entry is kept aside and replaced by the previous save's copy, or by an empty bucket when that is
    /// damaged too. So is each saved text that the bucket holds, and each that is kept under a key alone from before
    /// there were buckets.
    void LoadFromDisk();
    /// The value held under the full key, with the previous save's copy of it; none when nothing is held there.
    std::optional<Platform::SavedText> GetSavedText(const std::string& key);
    /// Whether the key says how its saved texts decode, so that they are decoded as the bucket loads.
    bool DecodesAtLoad(std::string_view key) const;

    const Platform::JsonTable& GetData() const { return m_data; }
    Platform::JsonTable GetCompressedData() const;

    /// Merges the backend's copy, with or without its envelope. Values that are already held stay.
    void HandleServerData(const Platform::JsonTable& stored);
    /// Takes the incoming integer under `param` + `append` when it is greater than the one held.
    virtual void CompareKeysGreater(const Platform::JsonTable& serverData, const std::string& param,
                                    const std::string& append);
    void SetRecievedServerDataFlag(bool received) { m_recievedRecentServerData = received; }
    bool GetRecievedServerDataFlag() const { return m_recievedRecentServerData; }

    /// Hooks for a bucket whose contents need migrating.
    virtual void RemoveAnyOldKeys(SaveDataManager&) {}
    virtual void TransferAnyKeysToAnotherBucket(SaveDataManager&) {}
    virtual void ProcessDataFromDisk() {}
    virtual void HandleLegacyServerData(const Platform::JsonTable&) {}
    virtual void HandleBucketServerData(const Platform::JsonTable&) {}
    virtual std::optional<std::string> CutLegacyKey(const std::string& /*fullKey*/) const { return std::nullopt; }

protected:
    BucketBase(std::string bucketKey, std::vector<OwnedKey> keys);

    std::set<std::string> m_keysToIgnoreOnServerLoad;

private:
    std::string StoredText() const;
    void DecodeSavedTexts();
    /// The key that owns a full key: the longest that begins it.
    const OwnedKey* OwnerOf(std::string_view fullKey) const;

    std::string m_bucketKey;
    std::vector<OwnedKey> m_keys;
    Platform::JsonTable m_data;
    bool m_needsSaveToDisk = false;
    bool m_recievedRecentServerData = false;
};

}  // namespace TQCore::SaveData
