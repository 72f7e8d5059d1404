/*
 * Queues reported errors and feeds them to one reused dialog, whose dismissal pulls the next error
 * until the queue is empty.
 */
#include "core/debugging/AssertManager.h"

#include "core/debugging/AssertDialog.h"
#include "core/utils/Crypto.h"

namespace TQCore::Debugging {

REGISTER_COMPONENT(AssertManager);

void AssertManager::HandleError(const std::string& system, const std::string& message) {
    const std::string text = system + '\n' + message;
    // The hash covers system and message together, so the same message from two systems has two
    // ids and is ignored separately.
    std::string id = Utils::Encryption::CalculateMD5Hash(text);
    if (m_ignoredIds.contains(id)) return;
    m_errors.push({text, std::move(id)});
    if (!m_dialog || !m_dialog->IsVisible()) ShowNextError();
}

void AssertManager::ShowNextError() {
    if (m_errors.empty()) return;
    const ErrorContainer error = std::move(m_errors.front());
    m_errors.pop();

    if (!m_dialog) m_dialog = &Engine::Template("Prefabs/Framework/Assert").InstantiateAs<AssertDialog>(&Object());
    // Holds a handle and not `this`, because the button may be pressed after the manager is gone.
    m_dialog->Show(error.message, [self = Engine::Handle<AssertManager>(this), id = error.id](bool ignore) {
        if (!self) return;
        if (ignore) self->m_ignoredIds.insert(id);
        self->ShowNextError();
    });
}

}  // namespace TQCore::Debugging
