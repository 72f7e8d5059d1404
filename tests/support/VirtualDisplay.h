#pragma once

#include <sys/types.h>

#include <optional>
#include <string>

namespace Testing {

/// An X server of its own, with no screen behind it, for what must show on a desktop.
class VirtualDisplay {
public:
    static constexpr int WIDTH = 800;
    static constexpr int HEIGHT = 600;

    /// Where a window lies on the screen, in pixels.
    struct Area {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };

    VirtualDisplay();
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    /// Such as ":3", for DISPLAY.
    const std::string& Name() const { return m_name; }
    pid_t Server() const { return m_server; }
    /// Whether a window whose title holds `title` is there.
    bool HasWindow(const std::string& title) const;
    /// Where the first window whose title holds `title` lies; none where there is none.
    std::optional<Area> WindowArea(const std::string& title) const;

private:
    /// A shell command that runs `command` with $w set to the first window whose title holds `title`, and fails where
    /// there is none.
    std::string ForWindow(const std::string& title, const std::string& command) const;

    pid_t m_server = -1;
    std::string m_name;
};

}  // namespace Testing
