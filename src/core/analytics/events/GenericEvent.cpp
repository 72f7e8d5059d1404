/*
 * Stores free-form parameters under keys made from the value's own type and an index, so an int
 * and a float at index 4 do not collide.
 */
#include "core/analytics/events/GenericEvent.h"

#include <fmt/format.h>

namespace TQAnalytics::Analytics {
namespace {

constexpr int PARAMETERS_PER_TYPE = 5;

const char* TypeWord(const Platform::Json& value) {
    if (value.Is<int32_t>()) return "int";
    if (value.Is<std::string>()) return "string";
    if (value.Is<float>()) return "float";
    if (value.Is<bool>()) return "bool";
    return "unkown";
}

}  // namespace

void GenericEvent::SetEventName(std::string name) {
    m_eventName = std::move(name);
    // A later rename changes the event's name but keeps the join key, and with it the id already
    // stored under that key.
    if (m_joinKey.empty()) m_joinKey = m_eventName;
}

std::string GenericEvent::GenericParameterName(int index, const Platform::Json& value) {
    return fmt::format("generic_{}_{}", TypeWord(value), index);
}

void GenericEvent::SetGeneric(int index, const Platform::Json& value) {
    // The bounds are checked before the key is built: 4 is the last index accepted, while 5 and -1
    // record nothing.
    if (index >= 0 && index < PARAMETERS_PER_TYPE) Record(GenericParameterName(index, value), value);
}

}  // namespace TQAnalytics::Analytics
