#pragma once

#include <cstdlib>
#include <string>

namespace Testing {

/// How much a seeded test does: `usual`, unless the environment variable asks for something else.
inline int Effort(const char* variable, int usual) {
    const char* asked = std::getenv(variable);
    return asked ? std::stoi(asked) : usual;
}

}  // namespace Testing
