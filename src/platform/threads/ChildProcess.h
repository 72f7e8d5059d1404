#pragma once

#include <vector>

namespace Platform {

/// Runs a program, given by its full path, and waits for it. What it prints is discarded.
bool RunsSuccessfully(std::vector<const char*> command);

}  // namespace Platform
