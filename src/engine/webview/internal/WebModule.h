#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/Modules.h"
#include "engine/webview/internal/WebPage.h"

/// The module that holds the browser engine.
namespace Engine::WebModule {

using Error = Modules::Error;

/// Why no page can be shown on this machine, as far as that is known without loading the module.
const std::optional<std::string>& Obstacle();

/// Loads the module and starts its engine, unless that has been done. Throws Error.
void Start();

/// Starts first. Throws Error.
std::unique_ptr<WebPage> CreatePage(const WebPage::Options& options);

}  // namespace Engine::WebModule
