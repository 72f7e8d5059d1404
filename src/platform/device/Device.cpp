/*
 * Keeps two random ids in files of the data folder, tells whether a network seems reachable, and
 * records notifications without showing them. Requests for the advertising id wait in a queue
 * until Pump answers them in order. Nothing here locks.
 */
#include "platform/device/Device.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <memory>

#include "platform/data/Hashing.h"
#include "platform/diagnostics/Log.h"
#include "platform/storage/Files.h"

namespace Platform {
namespace {

std::string KeptUuid(const std::filesystem::path& file) {
    const std::string fresh = NewUuid();
    // A kept id counts only if it is as long as a new one, so an empty or cut-off file is
    // replaced.
    if (const auto kept = ReadFile(file); kept && kept->size() == fresh.size()) return *kept;
    try {
        WriteFileAtomically(file, fresh);
    } catch (const FileError& error) {
        Log::Warning("A device id will last for this run only: {}", error.what());
    }
    return fresh;
}

bool HasLiveInterface() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return true;  // unknown: let a request find out
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> owner(first, freeifaddrs);
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        // An interface can be listed without an address, so the pointer is tested before its
        // family is read.
        const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        const bool live = (entry->ifa_flags & IFF_RUNNING) && !(entry->ifa_flags & IFF_LOOPBACK);
        if (live && (family == AF_INET || family == AF_INET6)) return true;
    }
    return false;
}

}  // namespace

Device::Device(const std::filesystem::path& dataFolder, DeviceFacts facts)
    : m_facts(std::move(facts)),
      m_uniqueId(KeptUuid(dataFolder / "device-id")),
      m_advertisingId(KeptUuid(dataFolder / "advertising-id")) {}

void Device::RequestAdvertisingId(AdvertisingIdCallback callback) {
    m_advertisingIdRequests.push_back(std::move(callback));
}

void Device::Pump() {
    // The count is taken first, so a request made by a callback waits for the next Pump.
    for (size_t left = m_advertisingIdRequests.size(); left > 0; --left) {
        // Moved out and erased before the call, as a callback that makes a request may reallocate
        // the vector.
        const AdvertisingIdCallback callback = std::move(m_advertisingIdRequests.front());
        m_advertisingIdRequests.erase(m_advertisingIdRequests.begin());
        callback(m_advertisingId, /*trackingAllowed=*/true);
    }
}

bool Device::IsNetworkReachable() const {
    return m_forcedReachability ? *m_forcedReachability : HasLiveInterface();
}

int Device::ScheduleNotification(std::chrono::seconds delay, std::string title, std::string body) {
    // Ids start at 1 and are not reused after a cancellation.
    m_notifications.push_back({++m_lastNotificationId, delay, std::move(title), std::move(body)});
    return m_lastNotificationId;
}

void Device::CancelNotification(int id) {
    std::erase_if(m_notifications, [id](const LocalNotification& each) { return each.id == id; });
}

}  // namespace Platform
