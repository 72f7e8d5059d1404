#pragma once

#include "core/analytics/events/BaseSchema.h"

namespace TQAnalytics::Analytics {

/// A free-form event with five numbered parameters of each type. An index outside 0 to 4 is ignored.
class GenericEvent : public OpenSchema {
public:
    /// The first name is also the join key, unless one was set.
    void SetEventName(std::string name);
    void SetUniqueKeyForJoin(std::string key) { m_joinKey = std::move(key); }
    std::string GetUniqueKeyForJoin() const override { return m_joinKey; }

    void SetStringParam(int index, const std::string& value) { SetGeneric(index, value); }
    void SetIntParam(int index, int value) { SetGeneric(index, value); }
    void SetFloatParam(int index, float value) { SetGeneric(index, value); }
    void SetBoolParam(int index, bool value) { SetGeneric(index, value); }

    /// The wire key of the generic parameter that holds a value of this kind, such as "generic_int_4".
    static std::string GenericParameterName(int index, const Platform::Json& value);

private:
    void SetGeneric(int index, const Platform::Json& value);

    std::string m_joinKey;
};

}  // namespace TQAnalytics::Analytics
