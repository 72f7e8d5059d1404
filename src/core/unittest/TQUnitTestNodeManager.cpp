/*
 * Files each test under its mode and group, runs the edit-mode ones in turn and writes out the
 * verdicts. The constructor fixes the order once, and the runner and the writer both walk the same
 * nodes, so results appear in the order of running.
 */
#include "core/unittest/TQUnitTestNodeManager.h"

#include <algorithm>

#include "core/utils/FileUtils.h"
#include "platform/data/Json.h"

namespace TQCore::UnitTest {
namespace {

constexpr int RESULTS_INDENT = 4;

// Takes the groups by value: the routine outlives the call that made it, and its copy of the
// shared pointers keeps the nodes alive.
Engine::Routine RunInTurn(TQUnitTestNodeManager::Groups groups) {
    for (const auto& group : groups) {
        for (const auto& node : group.second) {
            // A test that is flagged as finished within this call costs no frame; otherwise the
            // flag is looked at once a frame.
            node->Method()(node->Callback());
            while (!node->OnFinishedCallback()) co_await Engine::NextFrame();
        }
    }
}

}  // namespace

TQUnitTestNodeManager::TQUnitTestNodeManager(const std::vector<TestFunction>& tests) {
    for (const TestFunction& test : tests) {
        Groups& groups = test.attribute.TestType == UnitTestType::EDIT_MODE ? m_nodeInfoGroupEDIT : m_nodeInfoGroupPLAY;
        auto& group = groups[test.attribute.GroupName];
        // The upper bound puts a test after those of equal priority, so they keep the order of
        // marking: a new 2 in 1, 2, 3 lands just before the 3.
        const auto place = std::ranges::upper_bound(group, test.attribute.Priority, {}, &TQUnitTestNodeInfo::Priority);
        group.insert(place, std::make_shared<TQUnitTestNodeInfo>(test));
    }
}

Engine::Routine TQUnitTestNodeManager::RunAllMethodsEdit() const {
    return RunInTurn(m_nodeInfoGroupEDIT);
}

void TQUnitTestNodeManager::SaveToJson(const Groups& dictionaryNodeInfo, const std::string& modeType) {
    Platform::JsonList results;
    for (const auto& [name, nodes] : dictionaryNodeInfo) {
        for (const auto& node : nodes) {
            results.emplace_back(Platform::JsonTable{{"GroupName", node->GroupName()},
                                                     {"TestName", node->TestName()},
                                                     {"Priority", node->Priority()},
                                                     {"Result", node->OutputCallback()}});
        }
    }
    // Results from an earlier run stay on disk in this case.
    if (results.empty()) return;
    Utils::FileUtils::CreateWriteTextFile("TQTools/tmp", "TarvokUnitTestResults_" + modeType + ".json",
                                          WriteJson(Platform::JsonTable{{"UnitTestInfo", results}}, RESULTS_INDENT));
}

}  // namespace TQCore::UnitTest
