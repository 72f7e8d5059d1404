#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/device/DeviceFacts.h"

namespace Platform {

enum class Permission { ExternalStorageWrite };

struct LocalNotification {
    int id = 0;
    std::chrono::seconds delay{0};
    std::string title;
    std::string body;
};

/// The machine, as a phone would answer for it. What a desktop lacks (permissions, notifications, haptics) is recorded.
class Device {
public:
    /// The two ids are made at random on first use of `dataFolder`, and kept there.
    Device(const std::filesystem::path& dataFolder, DeviceFacts facts);

    const DeviceFacts& Facts() const { return m_facts; }
    const std::string& UniqueId() const { return m_uniqueId; }

    using AdvertisingIdCallback = std::function<void(const std::string& id, bool trackingAllowed)>;
    /// Answered at the start of the next frame.
    void RequestAdvertisingId(AdvertisingIdCallback callback);

    /// Follows the network interfaces unless it has been forced.
    bool IsNetworkReachable() const;
    void ForceReachability(std::optional<bool> reachable) { m_forcedReachability = reachable; }

    bool HasPermission(Permission permission) const { return m_permissions.contains(permission); }
    /// Granted at once, for this run.
    void RequestPermission(Permission permission) { m_permissions.insert(permission); }

    /// Returns the notification's id.
    int ScheduleNotification(std::chrono::seconds delay, std::string title, std::string body);
    void CancelNotification(int id);
    void CancelAllNotifications() { m_notifications.clear(); }
    const std::vector<LocalNotification>& ScheduledNotifications() const { return m_notifications; }

    void PerformHapticFeedback() { ++m_hapticPulses; }
    int HapticPulses() const { return m_hapticPulses; }

    /// Gives the answers that are due.
    void Pump();

private:
    DeviceFacts m_facts;
    std::string m_uniqueId;
    std::string m_advertisingId;
    std::vector<AdvertisingIdCallback> m_advertisingIdRequests;
    std::optional<bool> m_forcedReachability;
    std::set<Permission> m_permissions;
    std::vector<LocalNotification> m_notifications;
    int m_lastNotificationId = 0;
    int m_hapticPulses = 0;
};

}  // namespace Platform
