#pragma once

#include <string>

namespace TQCore::WebResources {

/// Hears how a request to cache a web resource ended. It is held by handle, so its class also derives from `Tracked`.
class IDelegate {
public:
    virtual ~IDelegate() = default;

    virtual void GetWebResourceCacheFinished(const std::string& resourceId, bool succeeded) = 0;
};

}  // namespace TQCore::WebResources
