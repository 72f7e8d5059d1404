#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/unittest/TQUnitTest.h"
#include "engine/scene/loop/Routine.h"

namespace TQCore::UnitTest {

/// One test and how far it has come. Whoever receives its reports sets the two flags.
class TQUnitTestNodeInfo {
public:
    explicit TQUnitTestNodeInfo(TestFunction test) : m_test(std::move(test)) {}

    int Priority() const { return m_test.attribute.Priority; }
    const std::string& GroupName() const { return m_test.attribute.GroupName; }
    const std::string& TestName() const { return m_test.attribute.TestName; }
    const std::string& ClassName() const { return m_test.className; }
    const std::string& MethodName() const { return m_test.methodName; }
    UnitTest::UnitTestType UnitTestType() const { return m_test.attribute.TestType; }
    auto Method() const { return m_test.function; }
    TQUnitTestCallback& Callback() { return m_callback; }

    /// Whether it passed.
    bool OutputCallback() const { return m_outputCallback; }
    void SetOutputCallback(bool passed) { m_outputCallback = passed; }
    bool OnFinishedCallback() const { return m_onFinishedCallback; }
    void SetOnFinishedCallback(bool finished) { m_onFinishedCallback = finished; }

private:
    TestFunction m_test;
    TQUnitTestCallback m_callback;
    bool m_outputCallback = false;
    bool m_onFinishedCallback = false;
};

/// Sorts the marked tests into groups by name, and within a group by priority; runs them and writes their results.
class TQUnitTestNodeManager {
public:
    using Groups = std::map<std::string, std::vector<std::shared_ptr<TQUnitTestNodeInfo>>>;

    explicit TQUnitTestNodeManager(const std::vector<TestFunction>& tests = MarkedTests());

    const Groups& NodeInfoGroupEDIT() const { return m_nodeInfoGroupEDIT; }
    const Groups& NodeInfoGroupPLAY() const { return m_nodeInfoGroupPLAY; }

    /// Each test starts when the one before it is flagged as finished. An exception ends the run.
    Engine::Routine RunAllMethodsEdit() const;
    /// Play-mode tests have no runner.
    void InvokeAllTestMethods() const {}
    /// Writes TQTools/tmp/TarvokUnitTestResults_<modeType>.json under the working folder, unless there are no tests.
    static void SaveToJson(const Groups& dictionaryNodeInfo, const std::string& modeType);

private:
    Groups m_nodeInfoGroupEDIT;
    Groups m_nodeInfoGroupPLAY;
};

}  // namespace TQCore::UnitTest
