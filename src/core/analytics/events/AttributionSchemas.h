/*
 * Defines the conversion events of two attribution services through one template, and the event
 * for the AppsFlyer start. The services differ in their event name and in whether the cumulative
 * value may be absent.
 */
#pragma once

#include "core/analytics/events/BaseSchema.h"

/// Events about install attribution.
namespace TQAnalytics::Analytics {

/// Is made with the item's name.
template <Literal NAME, class Cumulative>
struct ConversionEvent : ClosedEvent<NAME, P::AppAttributionType> {
    using ClosedEvent<NAME, P::AppAttributionType>::ClosedEvent;

    // The BaseSchema qualifier is needed because the base class depends on NAME, and unqualified
    // lookup does not search such a base.
    void SetDescription(const std::string& text) { BaseSchema::SetDictValue<P::AppAttributionContext>(text); }
    void SetValue(int value) { BaseSchema::SetDictValue<P::AppAttributionValue>(value); }
    // Takes an optional float for AppsFlyer and a plain float for Tenjin. An empty optional
    // records nothing, so a value set earlier stays.
    void SetCumulativeValue(typename Cumulative::Argument value) { BaseSchema::SetDictValue<Cumulative>(value); }
};

using AppsFlyerConversionSchema = ConversionEvent<"appsflyer_conversion", IfPresent<P::AppAttributionCummulative>>;
using TenjinConversionSchema = ConversionEvent<"tenjin_conversion", P::AppAttributionCummulative>;

struct AppsFlyerStartCalledSchema : ClosedEvent<"game_appsflyer_start_called", IfPresent<P::GameBootCount>> {
    AppsFlyerStartCalledSchema();
};

}  // namespace TQAnalytics::Analytics
