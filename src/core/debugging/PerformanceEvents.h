/*
 * Links the performance tools with the code that drives them through one shared set of events:
 * listeners subscribe to the members, and the static senders raise them on the instance from
 * `Get()`, so neither side needs to know the other.
 */
#pragma once

#include <string>

#include "engine/scene/lifetime/AppState.h"
#include "engine/scene/lifetime/Event.h"

namespace TQDebug::Performance {

/// Commands to and readings from the performance tools.
struct PerformanceEvents : Engine::AppState<PerformanceEvents> {
    // Carries the file name by reference, so a listener that needs it later should keep a copy.
    Engine::Event<const std::string&> StartPerformanceDataCollectionEvent;
    Engine::Event<> StopPerformanceDataCollectionEvent;
    Engine::Event<bool> ActivateFPSEvent;
    Engine::Event<float> FPSValuesEvent;

    static void SendStartPerformanceDataCollectionEvent(const std::string& fileName) {
        Get().StartPerformanceDataCollectionEvent.Raise(fileName);
    }
    static void SendStopPerformanceDataCollectionEvent() { Get().StopPerformanceDataCollectionEvent.Raise(); }
    static void SendActivateFPSEvent(bool active) { Get().ActivateFPSEvent.Raise(active); }
    static void SendFPSValuesEvent(float framesPerSecond) { Get().FPSValuesEvent.Raise(framesPerSecond); }
};

}  // namespace TQDebug::Performance
