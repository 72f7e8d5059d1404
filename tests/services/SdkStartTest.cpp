#include "platform/sdk/Sdks.h"
#include "support/AppTest.h"

namespace {

struct CountingSocialSdk : Platform::SocialSdk {
    void ActivateApp() override { ++activations; }
    int activations = 0;
};

struct BrokenAppPlatformSdk : Platform::AppPlatformSdk {
    void CheckAndFixDependencies(std::function<void(DependencyStatus)> completed) override {
        completed(DependencyStatus::Missing);
    }
    // Reaching this means that the reported status was ignored, which fails the test.
    void StartDefaultApp() override { ADD_FAILURE() << "started without its dependencies"; }
};

using SdkStart = Testing::AppTest;

TEST_F(SdkStart, ActivationIsReportedAtStartAndResumeEvenWithoutCrashReporting) {
    const auto social = std::make_shared<CountingSocialSdk>();
    BeforeEveryStart([&] {
        Engine::Provide<Platform::SocialSdk>(social);
        Engine::Provide<Platform::AppPlatformSdk>(std::make_shared<BrokenAppPlatformSdk>());
    });
    Start();
    EXPECT_EQ(social->activations, 2) << "once initialised, and again as the start counts as a resume";
    Pause();
    EXPECT_EQ(social->activations, 2);
    Resume();
    EXPECT_EQ(social->activations, 3);
    // The missing dependencies are logged as one error and do not stop the rest of the start.
    EXPECT_THAT(m_log.TakeErrors(), ::testing::ElementsAre(::testing::HasSubstr("dependency status 2")));
}

}  // namespace
