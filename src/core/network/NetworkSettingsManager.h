#pragma once

#include "core/ui/CoreUI.h"

namespace TQCore::Network {

struct NetworkSettings {
    bool IsAirplaneMode() const;
};

/// Refuses play without a connection, when the remote settings ask for that.
class NetworkSettingsManager {
public:
    void Initialise(Interface::CoreUIInterface* del) { m_delegate = del; }
    const NetworkSettings& Settings() const { return m_settings; }
    bool IsInAirplaneMode() const { return m_settings.IsAirplaneMode(); }
    /// When it answers false, a pop-up is open that closes once the device is online.
    bool CheckCanPlay(Engine::Action closeCallback);

private:
    NetworkSettings m_settings;
    Engine::Handle<Interface::CoreUIInterface> m_delegate;
};

}  // namespace TQCore::Network
