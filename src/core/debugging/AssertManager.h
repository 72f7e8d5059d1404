#pragma once

#include <queue>
#include <set>
#include <string>

#include "engine/Engine.h"

namespace TQCore::Debugging {

class AssertDialog;

/// Puts errors on the screen, one at a time, with the game frozen.
class AssertManager final : public Engine::Component {
public:
    struct ErrorContainer {
        std::string message;
        /// The same for every error with this message.
        std::string id;
    };

    /// Drops an error that the developer has chosen to ignore.
    void HandleError(const std::string& system, const std::string& message);

private:
    void ShowNextError();

    std::queue<ErrorContainer> m_errors;
    std::set<std::string> m_ignoredIds;
    Engine::Handle<AssertDialog> m_dialog;
};

}  // namespace TQCore::Debugging
