/*
 * Runs the in-app test runner on four small registered tests and checks its order, its waiting and
 * its result file. The fixture is the delegate of the callbacks and writes a plus or minus for
 * each report. The runner is a routine that goes on only when the current node is marked finished,
 * so the test plays the part of whoever confirms each result.
 */
#include "core/scene/CoroutineHelper.h"
#include "core/unittest/TQUnitTestNodeManager.h"
#include "platform/storage/Files.h"
#include "support/EngineTest.h"
#include "support/Folders.h"

namespace TQCore::UnitTest {
namespace {

struct Samples {
    static void Passes(TQUnitTestCallback& callback) { callback.Success(); }
    static void Fails(TQUnitTestCallback& callback) { callback.Failed(); }
    static void Early(TQUnitTestCallback& callback) { callback.Success(); }
    static void InPlay(TQUnitTestCallback& callback) { callback.Success(); }
};
TQ_UNIT_TEST(Samples, Passes, UnitTestType::EDIT_MODE, "b", "passes", 0);
TQ_UNIT_TEST(Samples, Fails, UnitTestType::EDIT_MODE, "a", "fails", 5);
TQ_UNIT_TEST(Samples, Early, UnitTestType::EDIT_MODE, "a", "early", -2);
// Shares group a with two others but is of the play mode, so it must not appear among the edit
// mode nodes or results.
TQ_UNIT_TEST(Samples, InPlay, UnitTestType::PLAY_MODE, "a", "play", 0);

struct InAppTests : Testing::EngineTest, TQUnitTestCallback::IDelegate {
    void OnSuccess(const std::string&, const std::string&, int) override { m_reports += '+'; }
    void OnFailure(const std::string&, const std::string&, int) override { m_reports += '-'; }
    std::string m_reports;
};

TEST_F(InAppTests, RunOneAtATimeByGroupAndPriorityAndAreWrittenDown) {
    const TQUnitTestNodeManager manager;
    const auto& groups = manager.NodeInfoGroupEDIT();
    // Listed in the expected running order: group a before b, and within a the priority -2 before
    // 5, although the registration order differs.
    const std::array nodes{groups.at("a").at(0), groups.at("a").at(1), groups.at("b").at(0)};
    // The delegate must be set before the routine starts, because the reports go to it.
    for (const auto& node : nodes) node->Callback().Initialise(this);

    const Engine::RoutineHandle run = Utils::CoroutineHelper::Run(manager.RunAllMethodsEdit());
    for (size_t i = 0; i < nodes.size(); ++i) {
        Step(3);
        // Three steps are more than a start needs, so a runner that did not wait would already
        // show more than i + 1 reports.
        EXPECT_EQ(m_reports, std::string("+-+").substr(0, i + 1));
        // The output is what the result file records, and it is set before the finished mark that
        // lets the runner go on.
        nodes[i]->SetOutputCallback(m_reports.back() == '+');
        nodes[i]->SetOnFinishedCallback(true);
    }
    Step();
    EXPECT_FALSE(run.IsRunning());

    const Testing::TemporaryFolder folder;
    const auto before = std::filesystem::current_path();
    // SaveToJson writes below the current folder, so that is switched to a temporary one and
    // restored straight after.
    std::filesystem::current_path(folder.Path());
    TQUnitTestNodeManager::SaveToJson(groups, "Edit");
    std::filesystem::current_path(before);
    const auto results = Platform::ReadFile(folder.Path() / "TQTools/tmp/TarvokUnitTestResults_Edit.json");
    // If no file was written, the text 0 still parses, and the comparison fails with a readable
    // message.
    EXPECT_EQ(Platform::ParseJson(results.value_or("0")), Platform::ParseJson(R"({"UnitTestInfo": [
        {"GroupName": "a", "TestName": "early", "Priority": -2, "Result": true},
        {"GroupName": "a", "TestName": "fails", "Priority": 5, "Result": false},
        {"GroupName": "b", "TestName": "passes", "Priority": 0, "Result": true}]})"));
}

}  // namespace
}  // namespace TQCore::UnitTest
