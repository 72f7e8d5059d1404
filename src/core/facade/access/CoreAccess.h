#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/savedata/SavedCollections.h"
#include "core/web/IWebResourceDelegate.h"
#include "engine/scene/lifetime/Callback.h"

namespace Engine {
class Canvas;
}

namespace TQCore {

// clang-format off
namespace IDFA { class TQIDFAManager; }
namespace Input { class TQInputController; }
namespace Network { class NetworkSettingsManager; }
namespace SaveData { class SaveDataManager; }
namespace Stats { class UseStatsManager; }
namespace UI { class CoreUI; }
namespace Utils { class DeviceSettingsManager; class LocalPushNotification; }
namespace WebResources { class WebResourcesManager; }
// clang-format on

/// The framework's own services. Where one is missing, a read gives its default and a request is dropped.
class CoreAccess {
public:
    struct Managers {
        std::shared_ptr<SaveData::SaveDataManager> saveData;
        std::shared_ptr<Stats::UseStatsManager> useStats;
        Engine::Handle<Utils::DeviceSettingsManager> deviceSettings;
        std::shared_ptr<Utils::LocalPushNotification> localPushNotification;
        std::shared_ptr<UI::CoreUI> coreUI;
        std::shared_ptr<Network::NetworkSettingsManager> networkSettings;
        std::shared_ptr<WebResources::WebResourcesManager> webResources;
        Engine::Handle<Input::TQInputController> inputController;
        std::shared_ptr<IDFA::TQIDFAManager> idfa;
    };

    explicit CoreAccess(Managers managers) : m_managers(std::move(managers)) {}

    /// Saved values. `key` is a constant of a bucket (core/savedata/Buckets.h); any other key is never stored.
    int GetInt(std::string_view key, int defaultValue, std::string_view subKey = {}) const;
    int64_t GetLong(std::string_view key, int64_t defaultValue, std::string_view subKey = {}) const;
    float GetFloat(std::string_view key, float defaultValue, std::string_view subKey = {}) const;
    bool GetBool(std::string_view key, bool defaultValue, std::string_view subKey = {}) const;
    std::string GetString(std::string_view key, std::string_view defaultValue, std::string_view subKey = {}) const;
    void SetInt(std::string_view key, int value, std::string_view subKey = {});
    void SetLong(std::string_view key, int64_t value, std::string_view subKey = {});
    void SetFloat(std::string_view key, float value, std::string_view subKey = {});
    void SetBool(std::string_view key, bool value, std::string_view subKey = {});
    void SetString(std::string_view key, std::string_view value, std::string_view subKey = {});
    void DeleteKey(std::string_view key, std::string_view subKey = {});
    /// Writes the changed buckets to storage now. Pausing and quitting do so anyway.
    void SaveBucketData();
    /// See SaveData::SaveDataManager::DecodeSavedText.
    void DecodeSavedText(std::string_view key, std::string_view subKey, const SaveData::SavedTextDecoder& decode) const;

    template <class T>
    std::vector<T> GetList(std::string_view key, std::string_view subKey = {}) const {
        return SaveData::ReadSavedCollection<std::vector<T>>(*this, key, subKey, &SaveData::ReadList<T>);
    }
    template <class T>
    void SetList(std::string_view key, const std::vector<T>& list, std::string_view subKey = {}) {
        if (const auto text = SaveData::EncodeList(list)) SetString(key, *text, subKey);
    }
    template <class K, class V>
    Platform::OrderedMap<K, V> GetDictionary(std::string_view key, std::string_view subKey = {}) const {
        return SaveData::ReadSavedCollection<Platform::OrderedMap<K, V>>(*this, key, subKey,
                                                                         &SaveData::ReadDictionary<K, V>);
    }
    template <class K, class V>
    void SetDictionary(std::string_view key, const Platform::OrderedMap<K, V>& dictionary,
                       std::string_view subKey = {}) {
        if (const auto text = SaveData::EncodeDictionary(dictionary)) SetString(key, *text, subKey);
    }

    Stats::UseStatsManager* GetUseStats() const { return m_managers.useStats.get(); }

    /// Such as "pt_BR" and "BR".
    std::string DeviceGetLanguageCode() const;
    std::string DeviceGetRegion() const;
    void CreateLocalPushNotification(int64_t inMilisecons, const std::string& title, const std::string& messageBody,
                                     const std::string& cancelKey);

    /// Without a text the pop-up says that there is no connection.
    void ShowPopUpInfo(Engine::Action closedCallback, const std::string& overrideBodyText = {});
    /// The canvas that pop-ups and screens are put on.
    Engine::Canvas* GetCanvas() const;
    void SetCanvas(Engine::Canvas* canvas);
    void SetCanvasDontDestroy();

    void TryShowIDFAPopUp(const Engine::Action& callback);
    void TryShowIDFASoftPopUp(const Engine::Action& callback);
    void TryShowIDFAHardPopUp(const Engine::Action& callback);
    void TryShowIDFAUsingTimeBomb(const Engine::Action& callback);
    bool IsIDFAAnswered() const;
    bool IsIDFARejected() const;
    bool IsIDFAHardPopUpAvailable() const;
    bool IsIDFASoftPopUpAvailable() const;

    /// False when the settings demand a connection and there is none; the pop-up that says so is then open.
    bool CheckForConnectionToPlay(Engine::Action closedCallback = {});
    bool IsAirplaneMode() const;

    /// The pointer, as the game may see it: false during ads and under blocking pop-ups.
    bool GetMouseButtonDown(int fingerIndex) const;
    bool GetMouseButtonUp(int fingerIndex) const;
    bool GetMouseButton(int fingerIndex) const;

    /// `url` is a path on the content server.
    void CacheResource(const std::string& url, const std::string& resourceId,
                       Engine::Handle<WebResources::IDelegate> del);
    /// The file's path; empty when it is not cached.
    std::string GetCachedResource(const std::string& url) const;
    bool IsResourceCached(const std::string& url) const;

private:
    Managers m_managers;
};

}  // namespace TQCore
