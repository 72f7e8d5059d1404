#pragma once

#include "core/facade/Vodevudu.h"
#include "core/facade/access/CoreAccess.h"

/// The pointer as the game may see it: false during ads and under blocking pop-ups.
struct TQInput {
    static bool GetMouseButtonDown(int fingerIndex) {
        return TQCore::Vodevudu::Core()->GetMouseButtonDown(fingerIndex);
    }
    static bool GetMouseButton(int fingerIndex) { return TQCore::Vodevudu::Core()->GetMouseButton(fingerIndex); }
    static bool GetMouseButtonUp(int fingerIndex) { return TQCore::Vodevudu::Core()->GetMouseButtonUp(fingerIndex); }
};
