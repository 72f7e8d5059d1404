#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace Testing {

/// A program of the same build as this test.
std::filesystem::path BuiltProgram(const std::string& name);

/// Starts a program whose output and errors go to `output`, which is closed here. Each of `environment`, NAME=VALUE,
/// is added to this program's environment or replaces what it has of that name.
pid_t Launch(std::vector<std::string> command, int output, const std::vector<std::string>& environment = {});

/// Waits for its end, and gives its status as waitpid does.
int Await(pid_t process);

/// It must still be awaited.
bool HasEnded(pid_t process);

}  // namespace Testing
