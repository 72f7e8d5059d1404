#pragma once

#include <functional>
#include <iosfwd>
#include <stdexcept>
#include <string>

/// Tells why the game cannot go on: first on `terminal`, then to `showBox` (as a player who started the game from the
/// desktop's menu sees no terminal), with the reason's first letter made a capital. Returns `status`.
int ReportFatalError(const std::exception& error, int status, std::ostream& terminal,
                     const std::function<void(const std::string& reason)>& showBox);
