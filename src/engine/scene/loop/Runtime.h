#pragma once

#include <filesystem>
#include <vector>

#include "engine/scene/lifetime/AppState.h"
#include "engine/scene/lifetime/Event.h"

namespace Engine {

/// The places in a frame where the engine's systems do their work, in the order they are raised.
struct FrameEvents : AppState<FrameEvents> {
    Event<> Begin;      ///< before scenes appear: answers from the platform are handed over
    Event<> FixedStep;  ///< after the components' fixed updates: physics and contacts
    Event<> Pointer;    ///< before the updates: the UI hears the pointer
    Event<> Animate;    ///< after routines, before the late updates
    Event<> Present;    ///< after destruction: layout and sound catch up with the frame
    Event<> Draw;       ///< raised whether or not anything draws
};

/// The running app: its scenes, its state and its frame. It needs no window, and time passes only when it is stepped.
/// One can exist at a time; when it ends, every object is destroyed and nothing of it is left.
class Runtime {
public:
    /// Resources are looked up in each folder in turn.
    explicit Runtime(std::vector<std::filesystem::path> assetFolders);
    ~Runtime();

    /// Runs one frame, `realSeconds` after the last.
    void Step(double realSeconds);

    /// These three call the hook of the same name on every component of an active object.
    void Pause(bool paused);
    void Focus(bool focused);
    void Quit();

    /// True from the quit notification on, and while the app is torn down.
    static bool IsQuitting();

private:
    StateStore m_state;
};

}  // namespace Engine
