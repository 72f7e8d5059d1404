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

JsonTable DecodeTable(std::string_view text) {
    Json decoded = JsonSerializer::JsonDecode(text);
    if (!decoded.Is<JsonTable>()) throw std::runtime_error("not a JSON object");
    return std::move(*decoded.If<JsonTable>());
}

/// The table in an envelope; anything else is the table itself.
JsonTable Unwrap(const JsonTable& stored) {
    const Json* compressed = stored.Find(BucketBase::KEY_COMPRESSED);
    if (!compressed || *compressed != Json(true)) return stored;
    const Json* data = stored.Find(BucketBase::KEY_DATA);
    if (!data || !data->Is<std::string>()) throw std::runtime_error("the envelope has no data");
    return DecodeTable(Compression::DecompressStringGZip(*data->If<std::string>()));
}

/// None, with a warning, when the text is damaged.
std::optional<JsonTable> Decode(std::string_view text, std::string_view bucketKey, std::string_view copy) {
    // Besides the decoders' own errors, a damaged stream can ask for more memory than there is.
    try {
        return Unwrap(DecodeTable(text));
    } catch (const std::exception& error) {
        Platform::Log::Warning("the saved bucket {} is unreadable in the {}: {}", bucketKey, copy, error.what());
        return std::nullopt;
    }
}

}  // namespace

BucketBase::BucketBase(std::string bucketKey, std::vector<const char*> keys)
    : m_bucketKey(std::move(bucketKey)), m_keys(std::move(keys)) {}

void BucketBase::AddKeys(KeyTable& keyBucketDict) {
    for (const char* key : m_keys) {
        if (!keyBucketDict.emplace(key, this).second) Platform::Log::Error("two buckets own the key \"{}\"", key);
    }
}

void BucketBase::SetValue(std::string key, Json value) {
    m_data.Set(std::move(key), std::move(value));
    m_needsSaveToDisk = true;
}

void BucketBase::DeleteKey(std::string_view key) {
    if (m_data.Erase(key)) m_needsSaveToDisk = true;
}

void BucketBase::DeleteAll() {
    m_data.clear();
    Engine::State<Platform::Preferences>().DeleteKey(m_bucketKey);
    m_needsSaveToDisk = true;
}

JsonTable BucketBase::GetCompressedData() const {
    return {{KEY_VERSION, Application::GetApplicationVersion()},
            {KEY_COMPRESSED, true},
            {KEY_DATA, Compression::CompressStringGZip(JsonSerializer::JsonEncode(m_data))}};
}

std::string BucketBase::StoredText() const {
    try {
        return JsonSerializer::JsonEncode(GetCompressedData());
    } catch (const std::exception&) {
        return JsonSerializer::JsonEncode(m_data);
    }
}

void BucketBase::SaveToDisk() {
    if (!std::exchange(m_needsSaveToDisk, false)) return;
    Engine::State<Platform::Preferences>().SetString(m_bucketKey, StoredText());
}

void BucketBase::LoadFromDisk() {
    auto& store = Engine::State<Platform::Preferences>();
    const std::string text = store.GetString(m_bucketKey);
    if (text.empty()) return ProcessDataFromDisk();
    if (auto table = Decode(text, m_bucketKey, "last save")) {
        m_data = std::move(*table);
        return ProcessDataFromDisk();
    }

    store.SetAsideDamaged(m_bucketKey);
    const std::optional<std::string> previous = store.GetPreviousString(m_bucketKey);
    std::optional<JsonTable> table = previous ? Decode(*previous, m_bucketKey, "previous save") : std::nullopt;
    if (table) {
        Platform::Log::Warning("the saved bucket {} is taken from the previous save", m_bucketKey);
    } else {
        Platform::Log::Warning("the saved bucket {} starts from its defaults", m_bucketKey);
    }
    m_data = std::move(table).value_or(JsonTable{});
    // The damaged text must not outlive the good copy that has taken its place.
    m_needsSaveToDisk = true;
    ProcessDataFromDisk();
}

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

void BucketBase::CompareKeysGreater(const JsonTable& serverData, const std::string& param, const std::string& append) {
    const std::string key = param + append;
    const Json* theirs = serverData.Find(key);
    const Json* ours = GetValue(key);
    if (theirs && ours && ours->Integer() && theirs->Integer() > ours->Integer()) SetValue(key, *theirs);
}

}  // namespace TQCore::SaveData
