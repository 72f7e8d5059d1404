#pragma once

#include <string>
#include <string_view>

#include "core/analytics/events/AnalyticParameterTypes.h"
#include "platform/data/Json.h"

namespace TQAnalytics::Analytics {

/// An analytics event: a name and its parameters by wire key. Each starts out with the time, the session and the ids
/// of the player and the device.
class BaseSchema {
public:
    explicit BaseSchema(std::string eventName = {});
    virtual ~BaseSchema();
    BaseSchema(const BaseSchema&);
    BaseSchema& operator=(const BaseSchema&);

    const std::string& EventName() const { return m_eventName; }

    template <class Key>
    void SetDictValue(const typename Key::Argument& value) {
        Record(Key::Name, Key::Encode(value));
    }

    /// Zero, false or empty when the parameter was never set.
    template <class Key>
    typename Key::Type GetDictValue() const {
        const Platform::Json* value = m_parameters.Find(Key::Name);
        return value ? *value->If<typename Key::Type>() : typename Key::Type{};
    }

    /// The parameters as they are sent, with those that must be current brought up to date.
    const Platform::JsonTable& GetDataDictionary();
    Platform::JsonTable GetDataHastable() { return GetDataDictionary(); }

protected:
    virtual void ApplySpecialParams();
    /// Null records nothing.
    void Record(std::string_view key, Platform::Json value);

    std::string m_eventName;

private:
    Platform::JsonTable m_parameters;
};

/// An event that is complete when it is made, and is sent at once.
class ClosedSchema : public BaseSchema {
public:
    using BaseSchema::BaseSchema;
};

/// One row of the catalogue: the event's name, then its parameters in the order in which the constructor takes them.
template <Literal NAME, class... Keys>
class ClosedEvent : public ClosedSchema {
public:
    explicit ClosedEvent(const typename Keys::Argument&... values) : ClosedSchema(NAME.text) {
        (SetDictValue<Keys>(values), ...);
    }
};

/// An event that the analytics manager holds while the game fills it in. Events of one join key are sent with the
/// same id, until the next of them is opened.
class OpenSchema : public BaseSchema {
public:
    using BaseSchema::BaseSchema;

    /// Starts a new id for this event's join key.
    void SetAsNewInstance();
    virtual bool RequiresJoinKey() const { return true; }
    virtual std::string GetUniqueKeyForJoin() const = 0;

protected:
    void ApplySpecialParams() override;
};

}  // namespace TQAnalytics::Analytics
