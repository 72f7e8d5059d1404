/*
 * Gathers the marked tests in one list and passes a test's verdict, with the source position that
 * reported it, to the receiver.
 */
#include "core/unittest/TQUnitTest.h"

namespace TQCore::UnitTest {
namespace {

// Filled before main and constant from then on.
std::vector<TestFunction>& Registry() {
    // Built on first use, so marks made by static initialisers in other source files find it ready
    // in whatever order they run.
    static std::vector<TestFunction> tests;
    return tests;
}

}  // namespace

void TQUnitTestCallback::Success(std::source_location caller) const {
    if (m_delegate) m_delegate->OnSuccess(caller.function_name(), caller.file_name(), static_cast<int>(caller.line()));
}

void TQUnitTestCallback::Failed(std::source_location caller) const {
    if (m_delegate) m_delegate->OnFailure(caller.function_name(), caller.file_name(), static_cast<int>(caller.line()));
}

const std::vector<TestFunction>& MarkedTests() {
    return Registry();
}

bool MarkTest(TestFunction test) {
    Registry().push_back(std::move(test));
    return true;
}

}  // namespace TQCore::UnitTest
