/*
 * Passes reads and writes of saved values to the save-data manager, one typed method for each kind
 * of value. The manager takes the sub-key before the value or default, whereas these methods take
 * it last so that it can be left out. While there is no manager, writes vanish and reads return
 * the caller's default: after SetInt(key, 7), GetInt(key, 5) still gives 5. The list and
 * dictionary templates in the header store their encoded text through SetString.
 */
#include "core/facade/access/CoreAccess.h"
#include "core/savedata/SaveDataManager.h"

namespace TQCore {

int CoreAccess::GetInt(std::string_view key, int defaultValue, std::string_view subKey) const {
    return m_managers.saveData ? m_managers.saveData->GetInt(key, subKey, defaultValue) : defaultValue;
}

int64_t CoreAccess::GetLong(std::string_view key, int64_t defaultValue, std::string_view subKey) const {
    return m_managers.saveData ? m_managers.saveData->GetLong(key, subKey, defaultValue) : defaultValue;
}

float CoreAccess::GetFloat(std::string_view key, float defaultValue, std::string_view subKey) const {
    return m_managers.saveData ? m_managers.saveData->GetFloat(key, subKey, defaultValue) : defaultValue;
}

bool CoreAccess::GetBool(std::string_view key, bool defaultValue, std::string_view subKey) const {
    return m_managers.saveData ? m_managers.saveData->GetBool(key, subKey, defaultValue) : defaultValue;
}

// The default is copied into a new string, so the result does not depend on the text behind the
// caller's view.
std::string CoreAccess::GetString(std::string_view key, std::string_view defaultValue, std::string_view subKey) const {
    return m_managers.saveData ? m_managers.saveData->GetString(key, subKey, defaultValue) : std::string(defaultValue);
}

void CoreAccess::SetInt(std::string_view key, int value, std::string_view subKey) {
    if (m_managers.saveData) m_managers.saveData->SetInt(key, subKey, value);
}

void CoreAccess::SetLong(std::string_view key, int64_t value, std::string_view subKey) {
    if (m_managers.saveData) m_managers.saveData->SetLong(key, subKey, value);
}

void CoreAccess::SetFloat(std::string_view key, float value, std::string_view subKey) {
    if (m_managers.saveData) m_managers.saveData->SetFloat(key, subKey, value);
}

void CoreAccess::SetBool(std::string_view key, bool value, std::string_view subKey) {
    if (m_managers.saveData) m_managers.saveData->SetBool(key, subKey, value);
}

void CoreAccess::SetString(std::string_view key, std::string_view value, std::string_view subKey) {
    if (m_managers.saveData) m_managers.saveData->SetString(key, subKey, value);
}

void CoreAccess::DeleteKey(std::string_view key, std::string_view subKey) {
    if (m_managers.saveData) m_managers.saveData->DeleteKey(key, subKey);
}

// Without a manager `decode` is never called, so a caller must have its fallback result ready
// beforehand.
void CoreAccess::DecodeSavedText(std::string_view key, std::string_view subKey,
                                 const SaveData::SavedTextDecoder& decode) const {
    if (m_managers.saveData) m_managers.saveData->DecodeSavedText(key, subKey, decode);
}

// Setters in this class do not call this themselves; a value that must be stored at once needs
// this call after it.
void CoreAccess::SaveBucketData() {
    if (m_managers.saveData) m_managers.saveData->Save();
}

}  // namespace TQCore
