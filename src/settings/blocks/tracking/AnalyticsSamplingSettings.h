/*
 * Holds two kinds of event lists: the mandatory events by themselves, and lists that each pair
 * events with providers. The types here carry data and defaults; `AddMappings` links them to
 * document keys.
 */
#pragma once

#include "backend/objects/ServerObjectBase.h"

namespace TQGameSettings::GameSettings {

/// Which analytics events go to which providers.
struct AnalyticsSamplingSettings final : TQServer::Requests::ServerObjectBase {
    struct List final : TQServer::Requests::ServerObjectBase {
        bool isWhiteList = false;
        std::vector<std::string> providers;
        std::vector<std::string> events;

    private:
        void AddMappings() override;
    };

    std::vector<std::string> ruvexMandatoryEvents;
    std::vector<List> samplingLists;

private:
    void AddMappings() override;
};

}  // namespace TQGameSettings::GameSettings
