/*
 * Routes typed reads and writes of saved values to the bucket that owns the key. Initialise must
 * run first: it fills the key table through which later calls find their bucket, and without an
 * entry there a read gives the default and a write is dropped. Sets and deletes go to the bucket,
 * SaveToDisk passes the changed buckets to the preferences, and Save also has those written out. A
 * value that its bucket lacks may still come from an old preferences entry.
 */
#include "core/savedata/SaveDataManager.h"

#include "core/savedata/Buckets.h"
#include "core/utils/ParseNumber.h"
#include "platform/diagnostics/Log.h"
#include "platform/storage/Preferences.h"

namespace TQCore::SaveData {
namespace {

using Platform::Json;

Platform::Preferences& Store() {
    return Engine::State<Platform::Preferences>();
}

std::string FullKey(std::string_view key, std::string_view subKey) {
    return std::string(key).append(subKey);
}

template <class... Buckets>
void AddBuckets(SaveDataManager& manager) {
    (manager.AddBucket(std::make_unique<Buckets>(), false), ...);
}

}  // namespace

void SaveDataManager::Initialise(IDelegate* del) {
    CreateBuckets(del);
    // The keys are entered first because the migration hooks reach values through the manager,
    // which needs the table. All buckets are loaded before any transfer, so that a hook finds both
    // source and target filled. Old keys go last, once their values have had the chance to move.
    for (const auto& bucket : m_buckets) bucket->AddKeys(m_keyBucketDict);
    for (const auto& bucket : m_buckets) bucket->LoadFromDisk();
    TransferAnyDataBetweenBuckets();
    for (const auto& bucket : m_buckets) bucket->RemoveAnyOldKeys(*this);
}

void SaveDataManager::CreateBuckets(IDelegate* del) {
    AddBuckets<BucketDevice, BucketUseStats, BucketDebug, BucketGameCore, BucketCore, BucketAds, BucketGDPR,
               BucketCrossPromotion, BucketXPromo, BucketAudio, BucketRating, BucketHaptic, BucketClientAB,
               BucketAnalyticsProviderLocalStorage, BucketAnalytics, BucketAttribution>(*this);
    BucketList projectBuckets;
    if (del) del->CreateProjectBuckets(projectBuckets);
    // These follow the framework's buckets, so a project bucket whose bucket key is already taken
    // is dropped.
    for (auto& bucket : projectBuckets) AddBucket(std::move(bucket), false);
}

void SaveDataManager::TransferAnyDataBetweenBuckets() {
    for (const auto& bucket : m_buckets) bucket->TransferAnyKeysToAnotherBucket(*this);
}

void SaveDataManager::AddBucket(std::unique_ptr<BucketBase> bucket, bool allowReplaceBucket) {
    const auto present = std::ranges::find(m_buckets, bucket->GetBucketKey(), &BucketBase::GetBucketKey);
    if (present != m_buckets.end()) {
        if (!allowReplaceBucket) return;
        // The table holds raw pointers, so they are turned to the new bucket before the erase
        // destroys the old one; otherwise later lookups of those keys would dangle.
        for (auto& [key, owner] : m_keyBucketDict) {
            if (owner == present->get()) owner = bucket.get();
        }
        m_buckets.erase(present);
    }
    m_buckets.push_back(std::move(bucket));
}

BucketBase* SaveDataManager::GetBucketForKey(std::string_view key) const {
    const auto owner = m_keyBucketDict.find(key);
    return owner == m_keyBucketDict.end() ? nullptr : owner->second;
}

const Json* SaveDataManager::Find(std::string_view key, std::string_view subKey) const {
    const BucketBase* bucket = GetBucketForKey(key);
    return bucket ? bucket->GetValue(FullKey(key, subKey)) : nullptr;
}

// The key must have an owner, so an unowned one reads as the default even when the preferences
// have an entry of that name. The sub key plays no part.
bool SaveDataManager::HasLegacyEntry(std::string_view key) const {
    return GetBucketForKey(key) && Store().HasKey(key);
}

int SaveDataManager::GetInt(std::string_view key, std::string_view subKey, int defaultValue) const {
    const Json* value = Find(key, subKey);
    if (!value) return HasLegacyEntry(key) ? Store().GetInt(key, defaultValue) : defaultValue;
    // The lowest int comes back from storage as a long.
    const auto number = value->Integer();
    // 3000000000 lies above the highest int, 2147483647, so it reads as the default instead of
    // wrapping to a negative number.
    return number && std::in_range<int>(*number) ? static_cast<int>(*number) : defaultValue;
}

bool SaveDataManager::GetBool(std::string_view key, std::string_view subKey, bool defaultValue) const {
    // Only 1 is true: a stored 2 reads as false even when the default is true.
    return GetInt(key, subKey, defaultValue ? 1 : 0) == 1;
}

float SaveDataManager::GetFloat(std::string_view key, std::string_view subKey, float defaultValue) const {
    const Json* value = Find(key, subKey);
    if (!value) return HasLegacyEntry(key) ? Store().GetFloat(key, defaultValue) : defaultValue;
    if (const auto* text = value->If<std::string>()) return Utils::ParseNumber<float>(*text).value_or(defaultValue);
    return static_cast<float>(value->Number().value_or(defaultValue));
}

std::string SaveDataManager::GetString(std::string_view key, std::string_view subKey,
                                       std::string_view defaultValue) const {
    const Json* value = Find(key, subKey);
    if (!value && HasLegacyEntry(key)) return Store().GetString(key, defaultValue);
    return value && value->Is<std::string>() ? *value->If<std::string>() : std::string(defaultValue);
}

int64_t SaveDataManager::GetLong(std::string_view key, std::string_view subKey, int64_t defaultValue) const {
    const Json* value = Find(key, subKey);
    const std::string* text = value ? value->If<std::string>() : nullptr;
    // SetLong stores text, so a JSON number reads as the default. A text that does not parse gives
    // 0, whatever the default is.
    return text ? Utils::ParseNumber<int64_t>(*text).value_or(0) : defaultValue;
}

void SaveDataManager::DecodeSavedText(std::string_view key, std::string_view subKey,
                                      const SavedTextDecoder& decode) const {
    BucketBase* bucket = GetBucketForKey(key);
    if (!bucket) return;
    // Decoded only now, after saves that may have put its damage over the save before's good copy.
    if (!bucket->DecodesAtLoad(key)) {
        Platform::Log::Error("the saved texts of \"{}\" are not decoded as {} loads: its key must say how they decode",
                             key, bucket->GetBucketKey());
    }
    const std::string fullKey = FullKey(key, subKey);
    std::optional<Platform::SavedText> saved = bucket->GetSavedText(fullKey);
    // The old entry counts only while the bucket holds no value. With neither, `decode` is not
    // called and the caller's collection stays empty.
    if (!bucket->GetValue(fullKey) && HasLegacyEntry(key)) saved = Store().GetSavedText(key);
    if (saved) Store().DecodeSaved(*saved, decode);
}

void SaveDataManager::Set(std::string_view key, std::string_view subKey, Json value) {
    if (BucketBase* bucket = GetBucketForKey(key)) bucket->SetValue(FullKey(key, subKey), std::move(value));
}

void SaveDataManager::SetInt(std::string_view key, std::string_view subKey, int value) {
    Set(key, subKey, value);
}

void SaveDataManager::SetBool(std::string_view key, std::string_view subKey, bool value) {
    Set(key, subKey, value ? 1 : 0);
}

void SaveDataManager::SetFloat(std::string_view key, std::string_view subKey, float value) {
    Set(key, subKey, value);
}

void SaveDataManager::SetString(std::string_view key, std::string_view subKey, std::string_view value) {
    Set(key, subKey, value);
}

void SaveDataManager::SetLong(std::string_view key, std::string_view subKey, int64_t value) {
    Set(key, subKey, std::to_string(value));
}

void SaveDataManager::DeleteKey(std::string_view key, std::string_view subKey) {
    if (BucketBase* bucket = GetBucketForKey(key)) bucket->DeleteKey(FullKey(key, subKey));
}

void SaveDataManager::DeleteAll() {
    for (const auto& bucket : m_buckets) bucket->DeleteAll();
}

void SaveDataManager::SaveToDisk() {
    for (const auto& bucket : m_buckets) bucket->SaveToDisk();
}

void SaveDataManager::Save() {
    // The buckets come first, since the write to storage covers only what the preferences have
    // been given by then.
    SaveToDisk();
    Store().Save();
}

void SaveDataManager::DoOnApplicationPause(bool pause) {
    // A mobile system can end a paused app without a quit call, so this may be the last chance to
    // save.
    if (pause) Save();
}

}  // namespace TQCore::SaveData
