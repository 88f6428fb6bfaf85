#include <gtest/gtest.h>
#include "Runtime/Interfaces/ModuleInterfaces.h"
#include "Runtime/Utilities/VersionText.h"
#include "Runtime/Utilities/PlatformShell.h"

namespace
{
class FakeShell : public IPlatformShell
{
public:
    const char* GetApplicationContentsPath() override { return ""; }
    const char* GetUserDocumentsDirectory() override { return nullptr; }
    const char* GetUserCachesDirectory() override { return nullptr; }
    const char* GetAdvertisingIdentifier() override { return nullptr; }
    bool IsAdvertisingTrackingEnabled() override { return false; }
    double GetTimeSinceStartup() override { return now; }
    void ShowBlockingDebugMessage(const char*) override {}
    double now = 0.0;
};

class FakePhysics : public IPhysics
{
public:
    void SetCapsuleColliderHeight(Nuvex::Component&, float) override {}
};

class JoystickNames : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_Previous = SetPlatformShell(&m_Shell);
        ClearJoystickNames();
    }
    void TearDown() override
    {
        ClearJoystickNames();
        SetPlatformShell(m_Previous);
    }
    FakeShell m_Shell;
    IPlatformShell* m_Previous = nullptr;
};
} // namespace

TEST(ModuleInterfaces, AbsentUntilTheModuleStoresItsImplementation)
{
    EXPECT_EQ(GetPhysicsInterface(), nullptr);
    FakePhysics physics;
    SetPhysicsInterface(&physics);
    EXPECT_EQ(GetPhysicsInterface(), &physics);
    SetPhysicsInterface(nullptr);
    EXPECT_EQ(GetPhysicsInterface(), nullptr);
    EXPECT_EQ(GetAudioInterface(), nullptr);
    EXPECT_EQ(GetAssetBundleInterface(), nullptr);
}

TEST_F(JoystickNames, NewNameIsAppendedWithStateOneAndFoundAgain)
{
    EXPECT_EQ(GetJoystickIndex("Pad A"), 0);
    EXPECT_EQ(GetJoystickIndex("Pad B"), 1);
    EXPECT_EQ(GetJoystickIndex("Pad A"), 0);
    EXPECT_EQ(GetJoystickCount(), 2);
    EXPECT_EQ(GetJoystickState(1), 1);
    SetJoystickState("Pad B", 0);
    EXPECT_EQ(GetJoystickState(1), 0);
    EXPECT_EQ(GetJoystickIndex("pad a"), 2) << "names compare byte for byte";
    EXPECT_EQ(GetJoystickIndex(nullptr), -1);
    EXPECT_EQ(GetJoystickCount(), 3);
    EXPECT_EQ(GetJoystickState(7), -1);
}

TEST(AnyBoxOverlapsQuad, OverlapNeedsAllThreeAxesAndTouchingCounts)
{
    const float cx[4] = {0, 100, 100, 100}, cy[4] = {0, 100, 100, 100}, cz[4] = {0, 100, 100, 100};
    const float ex[4] = {1, 1, 1, 1}, ey[4] = {1, 1, 1, 1}, ez[4] = {1, 1, 1, 1};
    struct Case
    {
        float box[6];
        bool overlaps;
    };
    const Case cases[] = {
        {{0.5f, 0.5f, 0.5f, 0.1f, 0.1f, 0.1f}, true},
        {{3.0f, 0.0f, 0.0f, 2.0f, 1.0f, 1.0f}, true},   // touching exactly on x
        {{3.0f, 0.0f, 0.0f, 1.9f, 1.0f, 1.0f}, false},  // just apart on x
        {{0.0f, 0.0f, -5.0f, 1.0f, 1.0f, 1.0f}, false}, // apart on z only
        {{101.0f, 99.5f, 100.0f, 0.5f, 0.5f, 0.5f}, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AnyBoxOverlapsQuad(cx, cy, cz, ex, ey, ez, c.box, 1), c.overlaps) << c.box[0] << "," << c.box[2];
    EXPECT_FALSE(AnyBoxOverlapsQuad(cx, cy, cz, ex, ey, ez, cases[0].box, 0));
    float two[12] = {50, 50, 50, 1, 1, 1, 0, 0, 0, 1, 1, 1};
    EXPECT_TRUE(AnyBoxOverlapsQuad(cx, cy, cz, ex, ey, ez, two, 2)) << "any box of the array";
}

TEST(EngineVersion, TextsAreNotEmpty)
{
    EXPECT_STREQ(GetEngineVersionString(), GetEngineVersionText()) << "one engine version";
    EXPECT_STRNE(GetEngineBranchString(), "");
}
