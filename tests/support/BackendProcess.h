#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>

#include "support/Folders.h"

namespace Testing {

/// A new self-signed certificate for 127.0.0.1.
class Certificate {
public:
    Certificate();

    std::filesystem::path File() const { return m_folder.Path() / "certificate.pem"; }
    std::filesystem::path KeyFile() const { return m_folder.Path() / "key.pem"; }

private:
    TemporaryFolder m_folder;
};

/// The trackmire-backend program, listening on a free loopback port with an empty database for as long as this lives.
class BackendProcess {
public:
    explicit BackendProcess(const Certificate& certificate);
    ~BackendProcess();

    /// Asks it to stop, as a service manager would. It still answers the requests that it is reading.
    void Stop();
    bool HasEnded() const;

    /// Ends in a slash.
    const std::string& Url() const { return m_url; }
    const std::filesystem::path& DataFolder() const { return m_dataFolder.Path(); }

private:
    TemporaryFolder m_dataFolder;
    pid_t m_process = 0;
    std::string m_url;
};

}  // namespace Testing
