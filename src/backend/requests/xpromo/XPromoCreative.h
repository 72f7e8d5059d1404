#pragma once

#include "backend/objects/ServerObjectDocument.h"

namespace TQServer::Requests {

/// What a full-screen promotion shows: a chain of stages, each of them one file.
class XPromoCreative : public ServerObjectDocument {
public:
    class Timer : public ServerObjectDocument {
    public:
        std::string key;
        /// Milliseconds.
        int32_t value = 0;

    protected:
        void AddMappings() override;
    };

    class Stage : public ServerObjectDocument {
    public:
        /// A path on the content server.
        std::string url;
        std::string assetType;
        std::vector<Timer> timers;

    protected:
        void AddMappings() override;
    };

    std::string name;
    std::string adType;
    std::string targetGameID;
    std::string orientation;
    std::vector<Stage> stages;

protected:
    void AddMappings() override;
};

namespace XPromoCreativeExtensions {

enum class AdType { INTERSTITIAL, REWARD, BANNER, BIG_BANNER };
enum class Orientation { PORTRAIT, LANDSCAPE };
enum class AssetType { HTML5, GIF, JPG, MP4, PNG };
enum class TimerType { CLOSE, SKIP, DURATION };

AdType GetAdType(const XPromoCreative& creative);
Orientation GetOrientation(const XPromoCreative& creative);
AssetType GetAssetType(const XPromoCreative::Stage& stage);
/// -1 when the stage has no such timer.
int32_t GetTimerValue(const XPromoCreative::Stage& stage, TimerType type);
/// For debugging: the members under their own names.
Platform::Json GetHashtable(const XPromoCreative& creative);

}  // namespace XPromoCreativeExtensions
}  // namespace TQServer::Requests
