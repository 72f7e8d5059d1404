/*
 * Runs the backend as a child process for a test: openssl makes a certificate, the program is
 * launched with it, and its address is read from its first line of output.
 */
#include "support/BackendProcess.h"

#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>

#include "support/Process.h"

namespace Testing {

Certificate::Certificate() {
    const pid_t maker = Launch(
        {"openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:P-256", "-nodes", "-days", "1",
         "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1", "-keyout", KeyFile(), "-out", File()},
        open("/dev/null", O_WRONLY | O_CLOEXEC));
    if (Await(maker) != 0) throw std::runtime_error("openssl made no certificate");
}

BackendProcess::BackendProcess(const Certificate& certificate) {
    int output[2];
    if (pipe2(output, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
    m_process = Launch({BuiltProgram("trackmire-backend"), "--listen", "127.0.0.1:0", "--cert", certificate.File(),
                        "--key", certificate.KeyFile(), "--data-dir", m_dataFolder.Path()},
                       output[1]);

    // Its first line ends with its address.
    std::string line;
    // Blocks until the line is complete. If the output ends early, the missing address is caught
    // below.
    for (char letter; read(output[0], &letter, 1) == 1 && letter != '\n';) line += letter;
    close(output[0]);
    const size_t address = line.find("https://");
    if (address == std::string::npos) {
        // The destructor does not run when a constructor throws, so the child has to be ended and
        // awaited here.
        kill(m_process, SIGKILL);
        Await(m_process);
        throw std::runtime_error("the backend did not start: " + line);
    }
    m_url = line.substr(address);
}

BackendProcess::~BackendProcess() {
    // The wait follows the request to stop, so the child has ended before its data folder is
    // removed.
    Stop();
    Await(m_process);
}

void BackendProcess::Stop() {
    kill(m_process, SIGTERM);
}

bool BackendProcess::HasEnded() const {
    return Testing::HasEnded(m_process);
}

}  // namespace Testing
