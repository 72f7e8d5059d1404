/*
 * Turns waiting, pointer moves and typing into queued input and whole frames. Everything ends in
 * `Step`, which calls the fixture's own `RunFrame`, so durations are stepped time and not real
 * time.
 */
#include "support/EngineTest.h"

#include <cmath>

#include "engine/scene/loop/Input.h"
#include "support/Folders.h"

namespace Testing {

using Engine::Input;

void SteppedTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) RunFrame(1 / m_frameRate);
}

void SteppedTest::RunFor(Seconds duration) {
    // Rounded to whole frames: 0.4 s at 60 frames a second is 24.
    Step(static_cast<int>(std::lround(duration.count() * m_frameRate)));
}

bool SteppedTest::RunUntil(const std::function<bool()>& condition, Seconds limit) {
    // The condition is tested before the first frame, so one that already holds costs no time.
    for (double waited = 0; !condition(); waited += 1 / m_frameRate) {
        if (waited > limit.count()) return false;
        Step();
    }
    return true;
}

void SteppedTest::Tap(Engine::Vec2 position) {
    Input::Get().QueuePress(position);
    Input::Get().QueueRelease(position);
    Step(2);
}

void SteppedTest::Drag(Engine::Vec2 from, Engine::Vec2 to) {
    constexpr int MOVES = 4;
    Input::Get().QueuePress(from);
    Step();
    for (int i = 1; i <= MOVES; ++i) {
        // The last move lands on `to` itself: from 0 to 100 the stops are 25, 50, 75 and 100.
        Input::Get().QueueMove(Engine::Lerp(from, to, static_cast<float>(i) / MOVES));
        Step();
    }
    Step(MOVES);  // a finger rests before it lifts
    Input::Get().QueueRelease(to);
    Step();
}

void SteppedTest::PressBack() {
    Input::Get().QueueBack();
    Step();
}

void SteppedTest::Type(std::string_view keys) {
    for (size_t start = 0; start < keys.size();) {
        // A key is one whole UTF-8 character: bytes of the form 10xxxxxx continue the one before,
        // so a two-byte letter is sent once.
        size_t end = start + 1;
        while (end < keys.size() && (static_cast<unsigned char>(keys[end]) & 0xC0) == 0x80) ++end;
        const std::string_view key = keys.substr(start, end - start);
        if (key == "\b") {
            Input::Get().QueueKey({Engine::Key::Backspace});
        } else if (key == "\n") {
            Input::Get().QueueKey({Engine::Key::Enter});
        } else if (Input::IsTextInputOn()) {
            Input::Get().QueueKey({Engine::Key::Text, std::string(key)});
        }
        start = end;
    }
    Step();
}

Engine::SceneObject& SteppedTest::Spawn(std::string_view json, Engine::SceneObject* parent) {
    // The counter gives each template a path of its own, so spawning again does not redefine an
    // earlier one.
    const std::string path = "Spawned" + std::to_string(++m_spawned);
    Define(path, json);
    return Engine::Template(path).Instantiate(parent);
}

void SteppedTest::Define(const std::string& path, std::string_view json) {
    Engine::Assets::Get().Define(path, Platform::ParseJson(json));
}

void EngineTest::Restart() {
    // `emplace` destroys the old runtime before it makes the new one.
    m_runtime.emplace(std::vector{SourceFolder() / "tests/assets", SourceFolder() / "assets"});
    Engine::Random::Seed(1);
}

}  // namespace Testing
