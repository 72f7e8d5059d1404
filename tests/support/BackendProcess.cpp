#include "support/BackendProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>
#include <vector>

namespace Testing {
namespace {

/// Starts a program whose output and errors go to `output`.
pid_t Launch(std::vector<std::string> command, int output) {
    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    for (const int stream : {STDOUT_FILENO, STDERR_FILENO}) posix_spawn_file_actions_adddup2(&actions, output, stream);
    pid_t process = 0;
    const int error = posix_spawnp(&process, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(output);
    if (error != 0) throw std::runtime_error("cannot start " + command[0]);
    return process;
}

int Await(pid_t process) {
    int status = 0;
    waitpid(process, &status, 0);
    return status;
}

}  // namespace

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
    const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("trackmire-backend");
    m_process = Launch({program, "--listen", "127.0.0.1:0", "--cert", certificate.File(), "--key",
                        certificate.KeyFile(), "--data-dir", m_dataFolder.Path()},
                       output[1]);

    // Its first line ends with its address.
    std::string line;
    for (char letter; read(output[0], &letter, 1) == 1 && letter != '\n';) line += letter;
    close(output[0]);
    const size_t address = line.find("https://");
    if (address == std::string::npos) {
        kill(m_process, SIGKILL);
        Await(m_process);
        throw std::runtime_error("the backend did not start: " + line);
    }
    m_url = line.substr(address);
}

BackendProcess::~BackendProcess() {
    kill(m_process, SIGTERM);
    Await(m_process);
}

}  // namespace Testing
