#pragma once

#include <source_location>
#include <string>
#include <vector>

/// Tests that run inside the app, a step for each frame.
namespace TQCore::UnitTest {

enum class UnitTestType { EDIT_MODE, PLAY_MODE };

/// How a test reports. Without a receiver the reports go nowhere.
class TQUnitTestCallback {
public:
    class IDelegate {
    public:
        virtual void OnSuccess(const std::string& callerName, const std::string& callerPath, int callerLineNumber) = 0;
        virtual void OnFailure(const std::string& callerName, const std::string& callerPath, int callerLineNumber) = 0;

    protected:
        ~IDelegate() = default;
    };

    /// The receiver must last for as long as the test may report.
    void Initialise(IDelegate* receiver) { m_delegate = receiver; }
    void Success(std::source_location caller = std::source_location::current()) const;
    void Failed(std::source_location caller = std::source_location::current()) const;

private:
    IDelegate* m_delegate = nullptr;
};

struct TQUnitTestAttribute {
    UnitTestType TestType = UnitTestType::EDIT_MODE;
    std::string GroupName;
    std::string TestName;
    int Priority = 0;
    bool Output = false;
};

struct TestFunction {
    std::string className;
    std::string methodName;
    void (*function)(TQUnitTestCallback&) = nullptr;
    TQUnitTestAttribute attribute;
};

/// Every function that TQ_UNIT_TEST has marked.
const std::vector<TestFunction>& MarkedTests();
bool MarkTest(TestFunction test);

}  // namespace TQCore::UnitTest

/// Marks a static function as a test: `TQ_UNIT_TEST(BankTests, Saves, UnitTestType::EDIT_MODE, "Bank", "saves", 1);`
#define TQ_UNIT_TEST(Class, Method, ...)                  \
    [[maybe_unused]] static const bool s_marked##Method = \
        ::TQCore::UnitTest::MarkTest({#Class, #Method, &Class::Method, {__VA_ARGS__}})
