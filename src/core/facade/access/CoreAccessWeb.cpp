/*
 * Passes requests for cached web files to the web resources manager. Without one, nothing is
 * fetched and every file counts as not cached.
 */
#include "core/facade/access/CoreAccess.h"
#include "core/web/WebResourcesManager.h"

namespace TQCore {

void CoreAccess::CacheResource(const std::string& url, const std::string& resourceId,
                               Engine::Handle<WebResources::IDelegate> del) {
    if (m_managers.webResources) m_managers.webResources->CacheResource(url, resourceId, del);
}

// An empty path can therefore also mean that there is no manager.
std::string CoreAccess::GetCachedResource(const std::string& url) const {
    return m_managers.webResources ? m_managers.webResources->GetCachedResource(url) : std::string();
}

bool CoreAccess::IsResourceCached(const std::string& url) const {
    return m_managers.webResources && m_managers.webResources->IsResourceCached(url, false);
}

}  // namespace TQCore
