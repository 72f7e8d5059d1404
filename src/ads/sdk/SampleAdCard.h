#pragma once

#include "engine/Engine.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace TQAds::Mediation {

/// The full-screen ad of `SampleMediationSdk`. It counts down in real time and then closes by itself.
class SampleAdCard final : public Engine::Component {
public:
    static void Describe(Engine::Fields<SampleAdCard>& fields);

    Engine::Event<> Clicked;
    /// With whether the count-down had run out.
    Engine::Event<bool> Closed;

private:
    void OnCreated() override { ShowProgress(); }
    void Update() override;
    void OnPicturePressed() { Clicked.Raise(); }
    void Close();
    void ShowProgress() const;

    Engine::Handle<Engine::Text> m_countDown;
    Engine::Handle<Engine::Image> m_progress;
    float m_duration = 3;
    float m_elapsed = 0;
};

}  // namespace TQAds::Mediation
