#include "core/savedata/SavedCollections.h"

namespace TQCore::SaveData {

std::optional<std::string> EncodeWrapper(Platform::JsonTable wrapper) {
    try {
        return Platform::WriteJson(std::move(wrapper));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

Platform::JsonList DecodeWrapperField(std::string_view text, std::string_view field) {
    if (text.empty()) return {};
    try {
        const Platform::Json wrapper = Platform::ParseJson(text);
        const Platform::Json* list = wrapper.Find(field);
        return list && list->Is<Platform::JsonList>() ? *list->If<Platform::JsonList>() : Platform::JsonList{};
    } catch (const Platform::JsonError&) {
        return {};
    }
}

}  // namespace TQCore::SaveData
