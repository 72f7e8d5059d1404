#pragma once

#include <functional>
#include <memory>
#include <string>

namespace Engine {
class Texture;
}

namespace TQCore::Utils {

struct ProgressResponse {
    float progress = 0;
    bool isDone = false;
};

/// Downloads images into textures. A texture is shared for as long as anybody holds it, a copy is kept on disk for a
/// while, and requests for the same image share one download.
class WebImage {
public:
    struct ServerImage {
        std::shared_ptr<const Engine::Texture> texture;
        /// True only when the texture was still in memory.
        bool isCached = false;
    };
    using SuccessCallback = std::function<void(const ServerImage&)>;
    using FailedCallback = std::function<void(const std::string& error)>;
    using ProgressCallback = std::function<void(const ProgressResponse&)>;

    static constexpr float NO_TIMEOUT = -1;

    /// Does nothing without a cancel key. `requestTimeout` is in seconds of game time. The request that starts a
    /// download hears its progress in each frame, and its failure; those that join it before it ends hear only of
    /// success.
    static void Request(std::string url, SuccessCallback success, FailedCallback failed, ProgressCallback progress,
                        std::string cancelKey, float requestTimeout = NO_TIMEOUT);
    static void LoadImageFromDisk(std::string filePath, SuccessCallback success, FailedCallback failed,
                                  ProgressCallback progress, std::string cancelKey);
    /// The key's requests no longer hear of success. They still hear of progress and failure, and their downloads go
    /// on.
    static void CancelRequest(const std::string& key);
    /// Forgets the textures in memory; the copies on disk stay.
    static void ClearCache();
    /// What is put in front of a URL that has no "http" in it.
    static void SetPrefixURL(std::string prefix);
};

}  // namespace TQCore::Utils
