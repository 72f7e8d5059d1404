/*
 * Turns a URL or a file path into a shared texture. Request tries the textures in memory, then a
 * fresh copy on disk, then the network, while LoadImageFromDisk goes straight to the file. Whoever
 * joins a source first starts its work, and later requests only add themselves to its list.
 * LoadFromDisk and DownloadImage run as routines and end in Finish or Fail, which take the list
 * away again. The shared state sits in one Images object without a lock, so calls belong on the
 * thread that runs the routines.
 */
#include "core/web/WebImage.h"

#include <map>

#include "core/facade/access/CoreSettings.h"
#include "core/scene/CoroutineHelper.h"
#include "core/utils/Crypto.h"
#include "core/utils/TimeUtils.h"
#include "core/web/Download.h"
#include "engine/render/Texture.h"
#include "platform/diagnostics/Log.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Files.h"

namespace TQCore::Utils {
namespace {

using Engine::Routine;
using Engine::Texture;
using std::chrono::file_clock;
using std::filesystem::path;

constexpr std::chrono::seconds DEFAULT_CACHE_TIMEOUT{4320};
constexpr int MAX_IO_OPERATIONS_PER_FRAME = 5;
constexpr std::string_view FILE_SCHEME = "file://";

/// A request that waits for a download or a disk load, its own or another's.
struct Waiter {
    WebImage::SuccessCallback success;
    std::string cancelKey;
};

struct Images : Engine::AppState<Images> {
    /// True for the first to wait for that URL or file, who then starts the work.
    bool Join(const std::string& source, Waiter waiter) {
        std::vector<Waiter>& list = waiters[source];
        list.push_back(std::move(waiter));
        return list.size() == 1;
    }

    // Weak pointers, so the cache keeps no texture alive: once the last holder lets go, the next
    // request goes to disk or network.
    std::map<uint64_t, std::weak_ptr<const Texture>> cachedImages;
    // Keyed by the full URL for a download and by the path for a disk load. A list lives from the
    // first Join until Finish or Fail; one left behind would make later requests wait for work
    // that nobody does.
    std::map<std::string, std::vector<Waiter>> waiters;
    int ioOperations = 0;
    std::string prefixURL;
};

uint64_t KeyOf(const std::string& url) {
    // The first 16 hex digits fill 64 bits exactly; a longer piece could make stoull throw.
    return std::stoull(Encryption::CalculateMD5Hash(url).substr(0, 16), nullptr, 16);
}

path DiskCopyOf(uint64_t key) {
    return Engine::State<Platform::DataFolder>().Path() / "Cache" / ("CACHE" + std::to_string(key));
}

TimeUtils::DateTime Now() {
    return TimeUtils::GetDateTimeFromEpochTime(TimeUtils::GetEpochTimeMills());
}

bool IsFresh(const path& file) {
    std::error_code missing;
    const auto written = std::filesystem::last_write_time(file, missing);
    // No file, or one whose time cannot be read, counts as stale and sends Request to the network.
    if (missing) return false;
    const auto age = std::chrono::floor<std::chrono::seconds>(Now() - file_clock::to_sys(written));
    const int64_t timeout = CoreSettings::Current().imageCacheTimeout;
    // The setting is in milliseconds and can only lengthen the default: 7200000 gives 7200 s, but
    // 1000000 gives 1000 s, so 4320 s applies.
    return age < std::max(DEFAULT_CACHE_TIMEOUT, std::chrono::seconds(timeout / 1000));
}

/// Gives the texture to everyone who waits for `source` and has not cancelled.
void Finish(const std::string& source, uint64_t key, const std::shared_ptr<const Texture>& texture) {
    Images& images = Images::Get();
    if (images.cachedImages[key].expired()) images.cachedImages[key] = texture;
    // Taken out before the callbacks run, so that one which asks for the same source again starts
    // a new list and does not change the one being walked.
    const auto finished = images.waiters.extract(source);
    for (const Waiter& waiter : finished.mapped()) {
        if (waiter.success) Engine::Guarded("image callback", [&] { waiter.success({texture, false}); });
    }
}

/// Only the request that started the work hears of a failure, even if it has cancelled; those that joined it do not.
void Fail(const std::string& source, const WebImage::FailedCallback& failed, const std::string& error) {
    Images::Get().waiters.erase(source);
    if (failed) Engine::Guarded("image callback", [&] { failed(error); });
}

/// Spreads disk work over frames. The slot is freed whatever becomes of the work.
Routine UseDisk(Engine::Action work) {
    while (Images::Get().ioOperations >= MAX_IO_OPERATIONS_PER_FRAME) co_await Engine::WaitForEndOfFrame();
    ++Images::Get().ioOperations;
    Engine::Guarded("image file", work);
    // The slot is held until the end of the frame, even by work that is finished at once;
    // otherwise the limit would not spread anything over frames.
    co_await Engine::WaitForEndOfFrame();
    --Images::Get().ioOperations;
}

void WriteDiskCopy(const path& file, const std::string& bytes) {
    try {
        Platform::WriteFileAtomically(file, bytes);
        std::error_code ignored;
        // Stamped with the same clock that IsFresh reads, so the age does not depend on how the
        // file system's time differs from it.
        std::filesystem::last_write_time(file, file_clock::from_sys(Now()), ignored);
    } catch (const Platform::FileError& error) {
        Platform::Log::Warning("cannot keep an image: {}", error.what());
    }
}

/// For the first to wait for `file`.
void LoadFromDisk(const std::string& file, uint64_t key, WebImage::FailedCallback failed) {
    // Captured by value, because the work may run frames after this function has returned.
    CoroutineHelper::Run(UseDisk([file, key, failed = std::move(failed)] {
        const auto texture = Texture::Decode(Platform::ReadFile(file).value_or(""));
        if (texture) return Finish(file, key, texture);
        // A bad copy of our own must not stand in the way of the next download.
        std::error_code ignored;
        // True for a copy that Request chose. A path given to LoadImageFromDisk is hashed itself,
        // so the caller's own file is not removed.
        if (file == DiskCopyOf(key)) std::filesystem::remove(file, ignored);
        Fail(file, failed, "cannot read an image from " + file);
    }));
}

/// For the first to wait for `url`: only it hears of the progress.
Routine DownloadImage(std::string url, uint64_t key, float timeout, WebImage::FailedCallback failed,
                      WebImage::ProgressCallback progress) {
    const Download download(url);
    for (float timer = 0;; timer += Engine::Time::DeltaTime()) {
        // Comes before the check for the end, so the last call reports 1 and done, also when the
        // download ended in an error.
        if (progress) Engine::Guarded("image progress", [&] { progress({download.Progress(), download.IsDone()}); });
        if (download.IsDone()) break;
        // Tested after IsDone, so an answer that arrives in the frame where the time runs out
        // still counts.
        if (timeout != WebImage::NO_TIMEOUT && timer > timeout) co_return Fail(url, failed, "timeout");
        co_await Engine::NextFrame();
    }
    if (!download.Error().empty()) co_return Fail(url, failed, download.Error());

    const auto texture = Texture::Decode(download.Bytes());
    if (!texture) co_return Fail(url, failed, "the answer is not an image");
    Finish(url, key, texture);
    // The waiters already have their texture by now. Capturing by reference works because this
    // routine, which owns the key and the bytes, stays suspended until the write is over.
    const Routine write = UseDisk([&] { WriteDiskCopy(DiskCopyOf(key), download.Bytes()); });
    co_await write;
}

}  // namespace

void WebImage::Request(std::string url, SuccessCallback success, FailedCallback failed, ProgressCallback progress,
                       std::string cancelKey, float requestTimeout) {
    if (cancelKey.empty()) return;
    Images& images = Images::Get();
    // Done before the key is made, so a short URL and its full form share one texture, one disk
    // copy and one download.
    if (url.find("http") == std::string::npos) url.insert(0, images.prefixURL);
    const uint64_t key = KeyOf(url);

    if (const auto texture = images.cachedImages[key].lock()) {
        if (progress) progress({1, true});
        if (success) success({texture, true});
        return;
    }
    Waiter waiter{std::move(success), std::move(cancelKey)};
    // A stale copy is left in place and overwritten after the download. On the disk route neither
    // the progress callback nor the timeout is used.
    if (const path copy = DiskCopyOf(key); IsFresh(copy)) {
        if (images.Join(copy, std::move(waiter))) LoadFromDisk(copy, key, std::move(failed));
    } else if (images.Join(url, std::move(waiter))) {
        CoroutineHelper::Run(DownloadImage(url, key, requestTimeout, std::move(failed), std::move(progress)));
    }
}

void WebImage::LoadImageFromDisk(std::string filePath, SuccessCallback success, FailedCallback failed,
                                 ProgressCallback /*progress*/, std::string cancelKey) {
    if (filePath.starts_with(FILE_SCHEME)) filePath.erase(0, FILE_SCHEME.size());
    // Textures in memory are not consulted, so the file is read again unless a load of the same
    // path is under way.
    if (Images::Get().Join(filePath, {std::move(success), std::move(cancelKey)})) {
        LoadFromDisk(filePath, KeyOf(filePath), std::move(failed));
    }
}

void WebImage::CancelRequest(const std::string& key) {
    for (auto& [source, waiters] : Images::Get().waiters) {
        for (Waiter& waiter : waiters) {
            // The waiter stays in the list without its callback. If it were erased, an emptied
            // list would let the next Join start the same work a second time.
            if (waiter.cancelKey == key) waiter.success = nullptr;
        }
    }
}

void WebImage::ClearCache() {
    // Textures in use survive, since only weak pointers go. Work under way is not stopped and
    // enters its result afterwards.
    Images::Get().cachedImages.clear();
}

void WebImage::SetPrefixURL(std::string prefix) {
    Images::Get().prefixURL = std::move(prefix);
}

}  // namespace TQCore::Utils
