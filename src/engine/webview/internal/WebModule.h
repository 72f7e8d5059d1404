#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/Modules.h"
#include "engine/webview/internal/WebPage.h"

/// The module that holds the browser engine. It is loaded when the first page is made.
namespace Engine::WebModule {

using Error = Modules::Error;

/// Why the sandbox cannot be had on this machine. Found once for the process, and logged then.
const std::optional<std::string>& Obstacle();
/// That, or why the module would not load.
std::optional<std::string> WhyUnavailable();

/// Throws Error.
std::unique_ptr<WebPage> CreatePage(const WebPage::Options& options);

}  // namespace Engine::WebModule
