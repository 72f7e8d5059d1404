/*
 * Judges support by the device's memory alone and passes each trigger on without its type.
 */
#include "services/haptics/HapticsAndroid.h"

#include "engine/scene/lifetime/AppState.h"
#include "platform/device/Device.h"

bool HapticsAndroid::IsSupported() const {
    // A reported 1023 is refused, and exactly 1024 is accepted.
    return Engine::State<Platform::Device>().Facts().memoryMegabytes >= 1024;
}

void HapticsAndroid::Trigger(int /*type*/) {
    Engine::State<Platform::Device>().PerformHapticFeedback();
}
