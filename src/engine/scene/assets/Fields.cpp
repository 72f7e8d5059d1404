/*
 * Sets fields and runs operations by name on an object known only as a void pointer. The entries
 * are functions that cast the pointer back themselves, so Read and Call just look one up and pass
 * the target on.
 */
#include "engine/scene/assets/Fields.h"

namespace Engine {

using Platform::Json;

void FieldTable::Read(void* target, const Json& json, const FieldContext& context) const {
    for (const auto& [name, value] : ExpectTable(json)) {
        const Entry* field = m_fields.Find(name);
        if (!field) throw AssetError(name + ": no such field");
        try {
            (*field)(target, value, context);
        } catch (const std::exception& error) {
            // Nested tables each put their name in front on the way out, so a bad "x" inside
            // "pose" reads "pose: x: ...". Fields set before the failure keep their new values.
            throw AssetError(name + ": " + error.what());
        }
    }
}

bool FieldTable::Call(void* target, std::string_view operation, const Json& argument,
                      const FieldContext& context) const {
    const Entry* entry = m_operations.Find(operation);
    if (entry) (*entry)(target, argument, context);
    return entry != nullptr;
}

void FieldTable::AddField(const char* name, Entry entry) {
    m_fields.Set(name, std::move(entry));
}

void FieldTable::AddOperation(const char* name, Entry entry) {
    m_operations.Set(name, std::move(entry));
}

void FieldTable::Include(const FieldTable& base, void* (*toBase)(void*)) {
    // A base may lie at another address inside the derived object, so the pointer is converted
    // before the base's entry casts it.
    const auto forDerived = [toBase](const Entry& entry) -> Entry {
        return [toBase, entry](void* target, const Json& json, const FieldContext& context) {
            entry(toBase(target), json, context);
        };
    };
    for (const auto& [name, entry] : base.m_fields) m_fields.Set(name, forDerived(entry));
    for (const auto& [name, entry] : base.m_operations) m_operations.Set(name, forDerived(entry));
}

}  // namespace Engine
