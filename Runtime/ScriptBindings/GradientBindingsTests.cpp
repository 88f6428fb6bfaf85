#include <gtest/gtest.h>
#include <thread>
#include "Runtime/Math/Gradient.h"
#include "Runtime/BaseClasses/ObjectModelForTests.h"
#include "Runtime/ScriptBindings/GradientBindings.h"
#include "Runtime/ScriptBindings/MainThreadRelease.h"

namespace
{
std::vector<ScriptGradientColorKey> Keys(int count)
{
    std::vector<ScriptGradientColorKey> keys;
    for (int i = 0; i < count; ++i)
        keys.push_back({i / 10.0f, 0.0f, 0.0f, 1.0f, count > 1 ? static_cast<float>(i) / (count - 1) : 0.0f});
    return keys;
}
} // namespace

TEST(GradientBindings, TooManyOrMissingColorKeysAreReportedAndChangeNothing)
{
    objecttests::LogCapture log;
    Gradient* gradient = Gradient_Bindings::Init();
    const std::vector<ScriptGradientColorKey> nine = Keys(9);
    Gradient_Bindings::SetColorKeys(*gradient, nine.data(), 9, true);
    const objecttests::LoggedEntry* tooMany = log.Find("Max number of color keys is 8 (given 9)");
    ASSERT_NE(tooMany, nullptr);
    EXPECT_EQ(tooMany->mode, kLogModeError);
    EXPECT_EQ(gradient->m_NumColorKeys, 2) << "the default keys stay";

    Gradient_Bindings::SetColorKeys(*gradient, nullptr, 0, false);
    EXPECT_NE(log.Find("SetKeys: Invalid input ColorKey array"), nullptr);

    const std::vector<ScriptGradientColorKey> eight = Keys(8);
    Gradient_Bindings::SetColorKeys(*gradient, eight.data(), 8, true);
    EXPECT_EQ(gradient->m_NumColorKeys, 8);
    EXPECT_FLOAT_EQ(gradient->key[7].r, 0.7f);
    Gradient_Bindings::Cleanup(gradient);
    Gradient_Bindings::Cleanup(nullptr);
}

TEST(GradientBindings, EvaluationClampsTimeAndFollowsTheMode)
{
    Gradient* gradient = Gradient_Bindings::Init();
    const ScriptGradientColorKey keys[] = {{0, 0, 0, 1, 0.0f}, {1, 0, 0, 1, 1.0f}};
    Gradient_Bindings::SetColorKeys(*gradient, keys, 2, true);
    EXPECT_FLOAT_EQ(Gradient_Bindings::Evaluate(*gradient, 1.5f).r, Gradient_Bindings::Evaluate(*gradient, 1.0f).r);
    EXPECT_FLOAT_EQ(Gradient_Bindings::Evaluate(*gradient, -3.0f).r, 0.0f);
    EXPECT_NEAR(Gradient_Bindings::Evaluate(*gradient, 0.25f).r, 0.25f, 1e-3f);
    gradient->m_Mode = kGradientModeFixed;
    EXPECT_FLOAT_EQ(Gradient_Bindings::Evaluate(*gradient, 0.25f).r, 1.0f) << "fixed mode takes the next key";
    Gradient_Bindings::Cleanup(gradient);
}

// The finaliser thread must not free a gradient the main thread may still read.
TEST(GradientBindings, CleanupFromTheFinalizerThreadWaitsForTheMainThread)
{
    Gradient* gradient = Gradient_Bindings::Init();
    std::thread finalizer([gradient]() { Gradient_Bindings::Cleanup(gradient); });
    finalizer.join();
    EXPECT_EQ(GetPendingMainThreadReleaseCount(), 1u);
    EXPECT_FLOAT_EQ(gradient->Evaluate(0.5f).r, 1.0f) << "still usable on the main thread";
    ProcessPendingMainThreadReleases();
    EXPECT_EQ(GetPendingMainThreadReleaseCount(), 0u);
}
