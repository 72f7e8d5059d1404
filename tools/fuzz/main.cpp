// The libFuzzer harness. The first byte of an input picks the reader, and the rest is given to it.

#include <fmt/format.h>

#include <cstdlib>

#include "platform/diagnostics/Log.h"
#include "platform/storage/Files.h"
#include "robustness/readers/Readers.h"

namespace {

const std::vector<Testing::Reader>& AllReaders() {
    static const Testing::Readers readers;
    return readers.All();
}

void WriteSamples(const std::filesystem::path& corpus) {
    char index = 0;
    for (const Testing::Reader& reader : AllReaders()) {
        for (size_t i = 0; i < reader.samples.size(); ++i) {
            Platform::WriteFileAtomically(corpus / fmt::format("{}-{}", reader.name, i), index + reader.samples[i]);
        }
        ++index;
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    Platform::Log::SetSink([](Platform::Log::Level level, std::string_view line) {
        if (level != Platform::Log::Level::Error) return;
        fmt::print(stderr, "logged: {}\n", line);
        std::abort();
    });
    // Given a corpus folder, and not a finding to replay.
    if (*argc > 1 && std::filesystem::is_directory((*argv)[1])) WriteSamples((*argv)[1]);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 0) AllReaders()[data[0] % AllReaders().size()].read({reinterpret_cast<const char*>(data) + 1, size - 1});
    return 0;
}
