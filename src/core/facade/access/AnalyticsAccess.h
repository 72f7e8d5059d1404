#pragma once

#include <memory>
#include <typeindex>

namespace TQAnalytics::Analytics {
class ClosedSchema;
class OpenSchema;
}  // namespace TQAnalytics::Analytics

namespace TQCore {

/// Takes analytics events; their classes are in core/analytics/events. An open event is held, by its class or
/// under a key, until it is closed or the app pauses or quits.
class AnalyticsAccess {
public:
    using ClosedSchema = TQAnalytics::Analytics::ClosedSchema;
    using OpenSchema = TQAnalytics::Analytics::OpenSchema;
    using OpenEvent = std::shared_ptr<OpenSchema>;

    static constexpr int NO_KEY = -1;

    virtual ~AnalyticsAccess() = default;

    /// Sends the event at once.
    void AddEvent(const ClosedSchema& event) { AddInstantEvent(event); }
    /// Holds the event, unless one of its class is open already.
    void AddEvent(OpenEvent event) { AddOpenEvent(std::move(event)); }
    /// Holds the event under a new key, which it returns; NO_KEY when it was not stored.
    int AddEventWithKey(OpenEvent event) { return AddOpenEventWithKey(std::move(event)); }
    /// Debug events are only stored while the settings ask for them.
    void AddDebugEvent(OpenEvent event) { AddOpenDebugEvent(std::move(event)); }
    int AddDebugEventWithKey(OpenEvent event) { return AddOpenDebugEventWithKey(std::move(event)); }

    /// The open event, or null.
    template <class T>
    std::shared_ptr<T> FindEvent() const {
        return std::static_pointer_cast<T>(GetOpenEvent(typeid(T)));
    }
    template <class T>
    std::shared_ptr<T> FindEventWithKey(int key) const {
        return std::dynamic_pointer_cast<T>(GetOpenEventWithKey(key));
    }

    /// The open event, or a new, empty one that is held from now on. Never null.
    template <class T>
    std::shared_ptr<T> GetOrJoinEvent() {
        if (!FindEvent<T>()) JoinEvent(std::make_shared<T>());
        return FindEvent<T>();
    }
    template <class T>
    std::shared_ptr<T> GetOrJoinEventWithKey(int key) {
        if (!FindEventWithKey<T>(key)) JoinEventWithKey(key, std::make_shared<T>());
        return FindEventWithKey<T>(key);
    }

    /// Sends the open event, if there is one, and forgets it.
    template <class T>
    void CloseEvent() {
        CloseOpenEvent(typeid(T));
    }
    template <class T>
    void CloseEventWithKey(int key) {
        if (FindEventWithKey<T>(key)) CloseOpenEventWithKey(key);
    }

private:
    virtual void AddInstantEvent(const ClosedSchema& event) = 0;
    virtual void AddOpenEvent(OpenEvent event) = 0;
    virtual int AddOpenEventWithKey(OpenEvent event) = 0;
    virtual void AddOpenDebugEvent(OpenEvent event) = 0;
    virtual int AddOpenDebugEventWithKey(OpenEvent event) = 0;
    virtual OpenEvent GetOpenEvent(std::type_index type) const = 0;
    virtual OpenEvent GetOpenEventWithKey(int key) const = 0;
    /// These two hold an event without starting a new join id.
    virtual void JoinEvent(OpenEvent event) = 0;
    virtual void JoinEventWithKey(int key, OpenEvent event) = 0;
    virtual void CloseOpenEvent(std::type_index type) = 0;
    virtual void CloseOpenEventWithKey(int key) = 0;
};

}  // namespace TQCore
