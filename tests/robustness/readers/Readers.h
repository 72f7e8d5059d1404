#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Testing {

/// A place where bytes from outside enter the program.
struct Reader {
    std::string name;
    /// Inputs that it accepts, for mutation to start from.
    std::vector<std::string> samples;
    /// False when the input is refused in the way that the reader promises. To throw or to log an error is a fault.
    std::function<bool(std::string_view bytes)> read;
};

/// Every reader, with the little of the app that they need. The mutation test and the fuzzer share it.
class Readers {
public:
    Readers();
    ~Readers();

    const std::vector<Reader>& All() const { return m_readers; }

private:
    struct Surroundings;

    std::unique_ptr<Surroundings> m_surroundings;
    std::vector<Reader> m_readers;
};

}  // namespace Testing
