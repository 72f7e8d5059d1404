/*
 * Gives game code static calls for ads, sound, texts, haptics and saved values, so that it need
 * not handle access pointers. The class keeps no state. Wrappers for the core and audio services
 * are mostly inline and go through the private Core and Audio; calls to the other services are
 * defined in the source file, which includes their headers. Saved values are addressed by a key
 * and an optional subkey, and a value is found again only with the same pair.
 */
#pragma once

#include "core/facade/Vodevudu.h"
#include "core/facade/access/AudioAccess.h"
#include "core/facade/access/CoreAccess.h"
#include "core/facade/access/HapticType.h"
#include "platform/data/CompositeFormat.h"

namespace TQGameSettings::GameSettings {
// A declaration is enough here because GetGameSettings only hands out a shared pointer. Code that
// uses the object needs the class's own header.
class GameSettings;
}

/// The game's short way into the framework. Each operation forwards to an access object of `Vodevudu`, and throws when
/// that service has not started.
class Tarvok {
public:
    using Clip = TQAudio::AudioClipReference;
    using Key = std::string_view;

    static void EnableBannerAds(bool enabled);
    /// `fail` is called at the end of this call, whatever becomes of the ad. Only `success` tells of the reward.
    static void ShowRewardAd(const std::string& location, Engine::Action success, Engine::Action fail = {});
    // `finished` also runs when no ad is shown, and then before this call returns, so set up
    // whatever it relies on beforehand.
    static void ShowInterstitialAd(const std::string& location, Engine::Action finished = {});
    static void IncreaseRewardAdOfferedCount();

    static std::shared_ptr<TQGameSettings::GameSettings::GameSettings> GetGameSettings();
    static bool CheckCanPlay(Engine::Action closeCallback = {}) {
        return Core().CheckForConnectionToPlay(std::move(closeCallback));
    }
    static bool IsInAirplaneMode() { return Core().IsAirplaneMode(); }
    static void TriggerHaptics(TQHaptics::Haptics::HapticType type);
    static void RecordNewPlay();
    static void ShowRateUs();
    static void ShowPopUpInfo(Engine::Action closedCallback, const std::string& overrideBodyText = {}) {
        Core().ShowPopUpInfo(std::move(closedCallback), overrideBodyText);
    }

    // A call without formatting arguments prefers this overload to the template, so placeholders
    // in the text come back unfilled.
    static std::string GetLocalisedText(Key key);
    /// Fills the text's placeholders "{0}", "{1}" and so on. A text with a faulty one is returned as it stands.
    template <class... Args>
    static std::string GetLocalisedText(Key key, const Args&... formatting) {
        // The inner call passes only the key and so picks the overload above; otherwise this
        // template would call itself without end. With the text "Level {0} of {1}" and the
        // arguments 3 and 10, the result is "Level 3 of 10".
        return Platform::FormatCompositeOrKeep(GetLocalisedText(key), {Platform::FormatArgument(formatting)...});
    }

    // The options are taken by value and moved on, so a caller's own object stays as it was and
    // can be used again.
    static void PlaySFX(const Clip& clip, TQCore::PlayOptions options = {}) {
        Audio().PlaySFX(clip, std::move(options));
    }
    static void PlayMusic(const Clip& clip, TQCore::PlayOptions options = {}) {
        Audio().PlayMusic(clip, std::move(options));
    }
    // The channel comes before the pitch, so a caller who wants another pitch has to pass the
    // volume and channel too.
    static void PlayOneShotSFX(const Clip& clip, float volume = 1, int channel = TQAudio::CHANNEL_SFX,
                               float pitch = 1) {
        Audio().PlayOneShotSFX(clip, volume, channel, pitch);
    }
    // This works by channel, not by clip: a single sound cannot be picked out here.
    static void StopSFX(int channel = TQAudio::CHANNEL_SFX) { Audio().Stop(channel); }
    static void SetChannelVolume(int channel, float volume) { Audio().SetChannelVolume(channel, volume); }
    static void SetChannelVolumeInTime(int channel, float volume, float time) {
        Audio().SetChannelVolumeInTime(channel, volume, time);
    }

    static void Save() { Core().SaveBucketData(); }
    // The caller chooses what a missing value means, since the single-value getters have no
    // default of their own. Keys are views, so their text has to stay alive during the call.
    static int GetInt(Key key, int defaultValue, Key subKey = {}) { return Core().GetInt(key, defaultValue, subKey); }
    static float GetFloat(Key key, float defaultValue, Key subKey = {}) {
        return Core().GetFloat(key, defaultValue, subKey);
    }
    static bool GetBool(Key key, bool defaultValue, Key subKey = {}) {
        return Core().GetBool(key, defaultValue, subKey);
    }
    // The value has 64 bits on every platform, whereas a C++ long may have only 32.
    static int64_t GetLong(Key key, int64_t defaultValue, Key subKey = {}) {
        return Core().GetLong(key, defaultValue, subKey);
    }
    // The result is a string of its own, so it does not depend on the view passed as the default.
    static std::string GetString(Key key, std::string_view defaultValue, Key subKey = {}) {
        return Core().GetString(key, defaultValue, subKey);
    }
    static void SetInt(Key key, int value, Key subKey = {}) { Core().SetInt(key, value, subKey); }
    static void SetFloat(Key key, float value, Key subKey = {}) { Core().SetFloat(key, value, subKey); }
    static void SetBool(Key key, bool value, Key subKey = {}) { Core().SetBool(key, value, subKey); }
    static void SetLong(Key key, int64_t value, Key subKey = {}) { Core().SetLong(key, value, subKey); }
    static void SetString(Key key, std::string_view value, Key subKey = {}) { Core().SetString(key, value, subKey); }
    // The subkey comes second here, not third as in the getters and setters. To add 5 to a value
    // without a subkey, write IncrementAndSetInt(key, {}, 5).
    static int IncrementAndSetInt(Key key, Key subKey = {}, int increment = 1);

    // T appears only in the return type, so callers must name it, as in GetList<int>(key), and it
    // should match the type that was stored. SetList deduces it from the vector. There is no
    // parameter for a default.
    template <class T>
    static std::vector<T> GetList(Key key, Key subKey = {}) {
        return Core().GetList<T>(key, subKey);
    }
    template <class T>
    static void SetList(Key key, const std::vector<T>& value, Key subKey = {}) {
        Core().SetList(key, value, subKey);
    }
    // As with GetList, both types must be written out here, while SetDictionary takes them from
    // the map.
    template <class K, class V>
    static Platform::OrderedMap<K, V> GetDictionary(Key key, Key subKey = {}) {
        return Core().GetDictionary<K, V>(key, subKey);
    }
    template <class K, class V>
    static void SetDictionary(Key key, const Platform::OrderedMap<K, V>& value, Key subKey = {}) {
        Core().SetDictionary(key, value, subKey);
    }

private:
    // The inline wrappers reach their services through these two, so the check for a service that
    // has not started stays in the source file.
    static TQCore::CoreAccess& Core();
    static TQCore::AudioAccess& Audio();
};
