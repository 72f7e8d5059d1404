#pragma once

#include <sys/types.h>

#include <string>

namespace Testing {

/// An X server of its own, with no screen behind it, for what must show on a desktop.
class VirtualDisplay {
public:
    VirtualDisplay();
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    /// Such as ":3", for DISPLAY.
    const std::string& Name() const { return m_name; }
    pid_t Server() const { return m_server; }
    /// Whether a window whose title holds `title` is there.
    bool HasWindow(const std::string& title) const;

private:
    pid_t m_server = -1;
    std::string m_name;
};

}  // namespace Testing
