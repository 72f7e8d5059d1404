#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/webview/internal/WebPage.h"

/// The shared library that holds the browser engine. It brings very many others with it, so it is not loaded
/// until the first page is made, and never unloaded.
namespace Engine::WebModule {

struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Why no page can be shown on this machine, as far as that is known without loading the module.
const std::optional<std::string>& Obstacle();

/// Throws Error.
std::unique_ptr<WebPage> CreatePage(const WebPage::Options& options);

}  // namespace Engine::WebModule
