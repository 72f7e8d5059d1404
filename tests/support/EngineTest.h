#pragma once

#include <gmock/gmock.h>

#include <chrono>
#include <functional>
#include <optional>

#include "engine/Engine.h"
#include "engine/scene/loop/Runtime.h"
#include "support/LogCapture.h"

using namespace std::chrono_literals;

namespace Testing {

using Seconds = std::chrono::duration<double>;

/// Lets time pass and moves the pointer, for a fixture that knows how to run one frame.
class SteppedTest : public ::testing::Test {
protected:
    virtual void RunFrame(double seconds) = 0;

    void Step(int frames = 1);
    void RunFor(Seconds duration);
    /// False when the condition has not come true within `limit`.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, Seconds limit = 30s);

    /// Positions are screen pixels. Each returns when the release has been handled.
    void Tap(Engine::Vec2 position);
    void Drag(Engine::Vec2 from, Engine::Vec2 to);
    void PressBack();
    /// Types as a keyboard would: "\b" is Backspace and "\n" Enter. Like the window, it gives text only while text
    /// input is on. Returns when the frame has handled it.
    void Type(std::string_view keys);

    /// These find the active UI object of that name, or "Name/Descendant"; of several, the one that was added last.
    /// Taps its middle. Fails the test when it is absent, off the screen or covered.
    void Press(std::string_view name);
    /// Whether it is active, on the screen, and neither faded out nor scaled to nothing.
    static bool IsShowing(std::string_view name);
    /// The text on it or under it. Fails the test when there is none.
    static std::string TextOf(std::string_view name);

    /// Makes the objects of a template that is written in the test.
    Engine::SceneObject& Spawn(std::string_view json, Engine::SceneObject* parent = nullptr);
    static void Define(const std::string& path, std::string_view json);

    LogCapture m_log;
    double m_frameRate = 60;

private:
    int m_spawned = 0;
};

/// The engine alone, with the shipped assets and an empty scene.
class EngineTest : public SteppedTest {
protected:
    EngineTest() { Restart(); }

    void Restart();
    void RunFrame(double seconds) override { m_runtime->Step(seconds); }

    std::optional<Engine::Runtime> m_runtime;
};

}  // namespace Testing
