/*
 * Keeps a group of saved values as one table in memory and stores it in the preferences as a
 * single text under the bucket's key. Changes only mark the bucket as unsaved, and SaveToDisk then
 * writes the table as a compressed envelope. Loading reverses this, then runs the decoders of the
 * keys that have one, and last the ProcessDataFromDisk hook. Server data passes through the same
 * unwrapping and is merged into the table without replacing what is already there.
 */
#include "core/savedata/BucketBase.h"

#include "core/json/JsonSerializer.h"
#include "core/utils/Application.h"
#include "core/utils/Compression.h"
#include "engine/scene/lifetime/AppState.h"
#include "platform/diagnostics/Log.h"
#include "platform/storage/Preferences.h"

namespace TQCore::SaveData {
namespace {

using Platform::Json;
using Platform::JsonTable;
using namespace Utils;

// Malformed text decodes to null or zero, so it ends in this exception too.
JsonTable DecodeTable(std::string_view text) {
    Json decoded = JsonSerializer::JsonDecode(text);
    if (!decoded.Is<JsonTable>()) throw std::runtime_error("not a JSON object");
    return std::move(*decoded.If<JsonTable>());
}

/// The table in an envelope; anything else is the table itself.
JsonTable Unwrap(const JsonTable& stored) {
    // Only a flag that is exactly true marks an envelope, so a plain table passes through
    // unchanged.
    const Json* compressed = stored.Find(BucketBase::KEY_COMPRESSED);
    if (!compressed || *compressed != Json(true)) return stored;
    const Json* data = stored.Find(BucketBase::KEY_DATA);
    if (!data || !data->Is<std::string>()) throw std::runtime_error("the envelope has no data");
    return DecodeTable(Compression::DecompressStringGZip(*data->If<std::string>()));
}

/// An empty text stands for an empty bucket.
JsonTable DecodeBucket(std::string_view text) {
    return text.empty() ? JsonTable{} : Unwrap(DecodeTable(text));
}

Platform::Preferences& Store() {
    return Engine::State<Platform::Preferences>();
}

}  // namespace

BucketBase::BucketBase(std::string bucketKey, std::vector<OwnedKey> keys)
    : m_bucketKey(std::move(bucketKey)), m_keys(std::move(keys)) {}

void BucketBase::AddKeys(KeyTable& keyBucketDict) {
    for (const OwnedKey& key : m_keys) {
        // The first bucket to claim a name keeps it; a later claim is only logged.
        if (!keyBucketDict.emplace(key.name, this).second) {
            Platform::Log::Error("two buckets own the key \"{}\"", key.name);
        }
    }
}

void BucketBase::SetValue(std::string key, Json value) {
    m_data.Set(std::move(key), std::move(value));
    m_needsSaveToDisk = true;
}

void BucketBase::DeleteKey(std::string_view key) {
    // Erasing a key that isn't there leaves the bucket unmarked, which avoids a needless write.
    if (m_data.Erase(key)) m_needsSaveToDisk = true;
}

void BucketBase::DeleteAll() {
    m_data.clear();
    // The stored text goes at once, while the mark below makes the next SaveToDisk write an empty
    // table in its place.
    Store().DeleteKey(m_bucketKey);
    m_needsSaveToDisk = true;
}

JsonTable BucketBase::GetCompressedData() const {
    return {{KEY_VERSION, Application::GetApplicationVersion()},
            {KEY_COMPRESSED, true},
            {KEY_DATA, Compression::CompressStringGZip(JsonSerializer::JsonEncode(m_data))}};
}

// If compression throws, the bare table is stored instead. It can still be loaded, since Unwrap
// accepts a table without an envelope.
std::string BucketBase::StoredText() const {
    try {
        return JsonSerializer::JsonEncode(GetCompressedData());
    } catch (const std::exception&) {
        return JsonSerializer::JsonEncode(m_data);
    }
}

void BucketBase::SaveToDisk() {
    // Clears the mark as it tests it, so a bucket without changes since its last save writes
    // nothing.
    if (!std::exchange(m_needsSaveToDisk, false)) return;
    Store().SetString(m_bucketKey, StoredText());
}

void BucketBase::LoadFromDisk() {
    m_data = Store().GetDecoded<JsonTable>(m_bucketKey, DecodeBucket).value_or(JsonTable{});
    DecodeSavedTexts();
    ProcessDataFromDisk();
}

void BucketBase::DecodeSavedTexts() {
    // Mending a text changes the table, so its keys are gathered first.
    std::vector<std::string> keys;
    for (const auto& [key, value] : m_data) keys.push_back(key);
    for (const std::string& key : keys) {
        const OwnedKey* owner = OwnerOf(key);
        const auto saved = owner && owner->decode ? GetSavedText(key) : std::nullopt;
        if (saved) Store().DecodeSaved(*saved, owner->decode);
    }
    // The second pass covers values held in the preferences directly under the key's own name,
    // outside any bucket.
    for (const OwnedKey& key : m_keys) {
        const auto legacy = key.decode ? Store().GetSavedText(key.name) : std::nullopt;
        if (legacy) Store().DecodeSaved(*legacy, key.decode);
    }
}

bool BucketBase::DecodesAtLoad(std::string_view key) const {
    const OwnedKey* owner = OwnerOf(key);
    return owner && owner->decode;
}

// A key is owned through its prefix, and the longest match wins: with "Level" and "LevelBest" both
// listed, "LevelBest3" belongs to "LevelBest". The result points into m_keys.
const BucketBase::OwnedKey* BucketBase::OwnerOf(std::string_view fullKey) const {
    const OwnedKey* owner = nullptr;
    for (const OwnedKey& key : m_keys) {
        const std::string_view name = key.name;
        if (fullKey.starts_with(name) && (!owner || name.size() > std::string_view(owner->name).size())) owner = &key;
    }
    return owner;
}

// Describes one value so that the preferences can decode it and, if need be, mend it. A value that
// isn't a string is handed over as JSON, with isText false. Both callbacks hold `this`, so the
// bucket must outlive the result.
std::optional<Platform::SavedText> BucketBase::GetSavedText(const std::string& key) {
    const Json* value = GetValue(key);
    if (!value) return std::nullopt;
    const auto* text = value->If<std::string>();
    return Platform::SavedText{
        .name = m_bucketKey + '.' + key,
        .held = text ? *text : Platform::WriteJson(*value),
        .isText = text != nullptr,
        .previous = [this, key]() -> std::optional<std::string> {
            // The preferences keep the previous text of the whole bucket, so it is decoded in full
            // to get at this one key. Only a string counts as a copy.
            const std::optional<std::string> bucket = Store().GetPreviousString(m_bucketKey);
            try {
                const JsonTable table = bucket ? DecodeBucket(*bucket) : JsonTable{};
                const Json* copy = table.Find(key);
                if (const auto* text = copy ? copy->If<std::string>() : nullptr) return *text;
            } catch (const std::exception&) {
                // A damaged previous bucket holds no copy.
            }
            return std::nullopt;
        },
        // With no good copy the value goes, as it is kept aside already, and reads as its default from then on. The
        // mended bucket reaches the preferences at once: their next save leaves the save before in place, and one of
        // them alone would otherwise write the damage again for the save after it to put over the good copy.
        .replace =
            [this, key](const std::optional<std::string>& good) {
                good ? SetValue(key, *good) : DeleteKey(key);
                SaveToDisk();
            },
    };
}

// The server only fills gaps: with a = 1 here and a = 5, b = 2 incoming, a stays 1 and b is added.
// The hook runs afterwards on the full incoming table, ignored keys included, and can still
// compare the two sides. Data that can't be unwrapped changes nothing.
void BucketBase::HandleServerData(const JsonTable& stored) {
    JsonTable incoming;
    try {
        incoming = Unwrap(stored);
    } catch (const std::exception& error) {
        return Platform::Log::Warning("the backend's copy of {} is unreadable: {}", m_bucketKey, error.what());
    }
    for (const auto& [key, value] : incoming) {
        if (!m_data.Contains(key) && !m_keysToIgnoreOnServerLoad.contains(key)) SetValue(key, value);
    }
    HandleBucketServerData(incoming);
}

// Lets the higher number win: ours 3 against theirs 7 becomes 7, while ours 7 against theirs 3
// stays. A key missing on either side is left alone.
void BucketBase::CompareKeysGreater(const JsonTable& serverData, const std::string& param, const std::string& append) {
    const std::string key = param + append;
    const Json* theirs = serverData.Find(key);
    const Json* ours = GetValue(key);
    if (theirs && ours && ours->Integer() && theirs->Integer() > ours->Integer()) SetValue(key, *theirs);
}

}  // namespace TQCore::SaveData
