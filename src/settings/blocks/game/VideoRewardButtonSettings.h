#pragma once

#include "settings/GameSettings.h"

namespace TQGameSettings::GameSettings {

/// The collect, double and triple buttons of an earnings pop-up. Not in the document: a game adds it.
struct GameSettings::VideoRewardButtonSettings final : TQServer::Requests::ServerObjectBase {
    std::string adLocationDouble;
    std::string adLocationTriple;
    /// The sub key of the saved count of ignored offers.
    std::string earningsType;
    int32_t ignoreDoubleTargetShowTriple = 0;
    /// In seconds, unlike every other duration in the settings.
    int64_t collectButtonDelayTime = 0;
    int64_t doubleTripleButtonDelayTime = 0;
    bool resetDoubleIgnoreCount = false;

private:
    void AddMappings() override;
};

}  // namespace TQGameSettings::GameSettings
