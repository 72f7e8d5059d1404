#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/savedata/BucketBase.h"
#include "core/savedata/SavedCollections.h"

namespace TQCore::SaveData {

/// Owns the buckets and gives typed access to the values in them. A key that no bucket owns reads as the default and is
/// never stored; a value of another type reads as the default too. Unlike the facades, it takes the sub key second.
class SaveDataManager {
public:
    using BucketList = std::vector<std::unique_ptr<BucketBase>>;

    class IDelegate {
    public:
        virtual ~IDelegate() = default;
        virtual void CreateProjectBuckets(BucketList& bucketsToAdd) = 0;
    };

    virtual ~SaveDataManager() = default;

    /// Creates the framework's buckets and the delegate's, and loads them.
    void Initialise(IDelegate* del);
    virtual bool WantsServerTransfer() const { return false; }

    /// A value that its bucket lacks is looked for in the preferences under the key alone, where it was kept before
    /// there were buckets. Longs never were.
    int GetInt(std::string_view key, std::string_view subKey, int defaultValue) const;
    bool GetBool(std::string_view key, std::string_view subKey, bool defaultValue) const;
    float GetFloat(std::string_view key, std::string_view subKey, float defaultValue) const;
    std::string GetString(std::string_view key, std::string_view subKey, std::string_view defaultValue) const;
    int64_t GetLong(std::string_view key, std::string_view subKey, int64_t defaultValue) const;

    void SetInt(std::string_view key, std::string_view subKey, int value);
    void SetBool(std::string_view key, std::string_view subKey, bool value);
    void SetFloat(std::string_view key, std::string_view subKey, float value);
    void SetString(std::string_view key, std::string_view subKey, std::string_view value);
    void SetLong(std::string_view key, std::string_view subKey, int64_t value);

    /// A list or dictionary whose text does not decode is taken from the previous save, as a bucket is.
    template <class T>
    std::vector<T> GetList(std::string_view key, std::string_view subKey) const {
        return ReadSavedCollection<std::vector<T>>(*this, key, subKey, &ReadList<T>);
    }
    template <class T>
    void SetList(std::string_view key, std::string_view subKey, const std::vector<T>& list) {
        if (const auto text = EncodeList(list)) SetString(key, subKey, *text);
    }
    template <class K, class V>
    Platform::OrderedMap<K, V> GetDictionary(std::string_view key, std::string_view subKey) const {
        return ReadSavedCollection<Platform::OrderedMap<K, V>>(*this, key, subKey, &ReadDictionary<K, V>);
    }
    template <class K, class V>
    void SetDictionary(std::string_view key, std::string_view subKey, const Platform::OrderedMap<K, V>& dictionary) {
        if (const auto text = EncodeDictionary(dictionary)) SetString(key, subKey, *text);
    }

    void DeleteKey(std::string_view key, std::string_view subKey);
    void DeleteAll();

    /// Hands the text held under the key, or its previous copy, to `decode`; see Platform::Preferences::DecodeSaved.
    /// A value that is not text is as damaged as one that does not decode. Nothing when the key holds nothing.
    void DecodeSavedText(std::string_view key, std::string_view subKey, const SavedTextDecoder& decode) const;

    /// Hands the changed buckets to the preferences; `Save` also has those written to storage.
    void SaveToDisk();
    void Save();
    void DoOnApplicationPause(bool pause);
    void DoOnApplicationQuit() { Save(); }

    BucketBase* GetBucketForKey(std::string_view key) const;
    /// Keys are registered only by `Initialise`.
    void AddBucket(std::unique_ptr<BucketBase> bucket, bool allowReplaceBucket);

protected:
    virtual void CreateBuckets(IDelegate* del);
    virtual void TransferAnyDataBetweenBuckets();

private:
    const Platform::Json* Find(std::string_view key, std::string_view subKey) const;
    bool HasLegacyEntry(std::string_view key) const;
    void Set(std::string_view key, std::string_view subKey, Platform::Json value);

    BucketList m_buckets;
    BucketBase::KeyTable m_keyBucketDict;
};

}  // namespace TQCore::SaveData
