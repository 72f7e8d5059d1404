/*
 * Creates the listener object on first use and turns the SDK's start signal into an app event.
 */
#include "services/attribution/AppsFlyerConversionDataListener.h"

namespace TQAttribution::Attribution {

AppsFlyerConversionDataListener& AppsFlyerConversionDataListener::Initialise() {
    auto& instance = Engine::State<Engine::Handle<AppsFlyerConversionDataListener>>();
    // Later calls return here, so the subscription below is made once per listener and one start
    // signal raises one event.
    if (instance) return *instance;
    Engine::SceneObject& object = Engine::SceneObject::Create("AppsFlyerConversionDataListener");
    object.KeepAcrossLoads();
    instance = &object.AddComponent<AppsFlyerConversionDataListener>();
    AttributionSdk::Get().StartResponse.Add(instance.Get(), [] { Events::Get().OnAppsFlyerStartedEvent.Raise(); });
    return *instance;
}

}  // namespace TQAttribution::Attribution
