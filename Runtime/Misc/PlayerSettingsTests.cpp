#include <gtest/gtest.h>
#include <cstring>
#include <string>
#include <vector>
#include "Runtime/BaseClasses/ManagerContext.h"
#include "Runtime/BaseClasses/NativeTypeRegistry.h"
#include "Runtime/BaseClasses/ObjectModelForTests.h"
#include "Runtime/Logging/LogAssert.h"
#include "Runtime/Math/ColorUtility.h"
#include "Runtime/Misc/PlayerSettings.h"
#include "Runtime/Misc/PlayerSettingsTransfer.h"
#include "Runtime/Serialize/GenerateIDFunctor.h"
#include "Runtime/Serialize/GenerateTypeTree.h"
#include "Runtime/Serialize/PPtrRemapTransfer.h"
#include "Runtime/Serialize/SerializedFieldRenames.h"
#include "Runtime/Serialize/TransferEntries.h"
#include "Runtime/Serialize/TransferTestHelpers.h"
#include "Runtime/Serialize/TypeTree.h"

namespace
{
// Data of an older layout: the bundle version under its old name and the
// bool only older data carries, then a field the settings do not have.
class PlayerSettingsOldLayout : public GlobalGameManager
{
public:
    PlayerSettingsOldLayout(MemLabelId label, ObjectCreationMode mode) : GlobalGameManager(label, mode) {}
    const NativeTypeRecord* GetType() const override { return TypeOf<PlayerSettingsOldLayout>(); }

    template<typename TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(m_MTRendering, "m_MTRendering");
        transfer.Transfer(mobileMTRenderingBaked, "mobileMTRenderingBaked");
        transfer.Align();
        transfer.Transfer(iPhoneBundleVersion, "iPhoneBundleVersion");
        transfer.Transfer(defaultWebScreenWidth, "defaultWebScreenWidth");
        transfer.Transfer(targetPixelDensity, "targetPixelDensity");
    }
    NUVEX_DECLARE_TRANSFER_ENTRIES

    bool m_MTRendering = false;
    bool mobileMTRenderingBaked = true;
    core::string iPhoneBundleVersion = "3.2.1";
    int32_t defaultWebScreenWidth = 1280;
    int32_t targetPixelDensity = 5000;
};
} // namespace

NUVEX_DEFINE_TRANSFER_ENTRIES(PlayerSettingsOldLayout)

namespace
{
struct PlayerSettingsFieldRow
{
    const char* name;
    const char* type;
    bool alignAfter;
};

// The stored fields in order: name, type, whether the stream is aligned after it.
const PlayerSettingsFieldRow kPlayerSettingsLayout[] = {
        {"productGUID", "GUID", false},
        {"AndroidProfiler", "bool", false},
        {"AndroidFilterTouchesWhenObscured", "bool", false},
        {"AndroidEnableSustainedPerformanceMode", "bool", true},
        {"defaultScreenOrientation", "int", false},
        {"targetDevice", "int", false},
        {"useOnDemandResources", "bool", true},
        {"accelerometerFrequency", "int", true},
        {"companyName", "string", false},
        {"productName", "string", false},
        {"defaultCursor", "PPtr<Texture2D>", false},
        {"cursorHotspot", "Vector2f", false},
        {"m_HolographicTrackingLossScreen", "PPtr<Texture2D>", false},
        {"defaultScreenWidth", "int", false},
        {"defaultScreenHeight", "int", false},
        {"defaultScreenWidthWeb", "int", false},
        {"defaultScreenHeightWeb", "int", false},
        {"m_StereoRenderingPath", "int", false},
        {"m_ActiveColorSpace", "int", false},
        {"m_MTRendering", "bool", true},
        {"m_StackTraceTypes", "vector", false},
        {"iosShowActivityIndicatorOnLoading", "int", false},
        {"androidShowActivityIndicatorOnLoading", "int", false},
        {"iosAppInBackgroundBehavior", "int", false},
        {"displayResolutionDialog", "int", false},
        {"iosAllowHTTPDownload", "bool", false},
        {"allowedAutorotateToPortrait", "bool", false},
        {"allowedAutorotateToPortraitUpsideDown", "bool", false},
        {"allowedAutorotateToLandscapeRight", "bool", false},
        {"allowedAutorotateToLandscapeLeft", "bool", false},
        {"useOSAutorotation", "bool", false},
        {"use32BitDisplayBuffer", "bool", false},
        {"preserveFramebufferAlpha", "bool", false},
        {"disableDepthAndStencilBuffers", "bool", true},
        {"androidBlitType", "int", true},
        {"defaultIsNativeResolution", "bool", false},
        {"macRetinaSupport", "bool", false},
        {"runInBackground", "bool", false},
        {"captureSingleScreen", "bool", false},
        {"muteOtherAudioSources", "bool", false},
        {"Prepare IOS For Recording", "bool", false},
        {"Force IOS Speakers When Recording", "bool", true},
        {"deferSystemGesturesMode", "int", false},
        {"hideHomeButton", "bool", false},
        {"submitAnalytics", "bool", false},
        {"usePlayerLog", "bool", false},
        {"bakeCollisionMeshes", "bool", false},
        {"forceSingleInstance", "bool", false},
        {"resizableWindow", "bool", false},
        {"useMacAppStoreValidation", "bool", true},
        {"macAppStoreCategory", "string", false},
        {"gpuSkinning", "bool", false},
        {"graphicsJobs", "bool", false},
        {"xboxPIXTextureCapture", "bool", false},
        {"xboxEnableAvatar", "bool", false},
        {"xboxEnableKinect", "bool", false},
        {"xboxEnableKinectAutoTracking", "bool", false},
        {"xboxEnableFitness", "bool", false},
        {"visibleInBackground", "bool", false},
        {"allowFullscreenSwitch", "bool", true},
        {"graphicsJobMode", "int", false},
        {"fullscreenMode", "int", true},
        {"xboxSpeechDB", "unsigned int", false},
        {"xboxEnableHeadOrientation", "bool", true},
        {"xboxEnableGuest", "bool", true},
        {"xboxEnablePIXSampling", "bool", true},
        {"metalFramebufferOnly", "bool", false},
        {"n3dsDisableStereoscopicView", "bool", false},
        {"n3dsEnableSharedListOpt", "bool", false},
        {"n3dsEnableVSync", "bool", false},
        {"xboxOneResolution", "int", false},
        {"xboxOneSResolution", "int", false},
        {"xboxOneXResolution", "int", false},
        {"xboxOneCodeLoggingLevel", "int", false},
        {"xboxOneLoggingLevel", "int", false},
        {"xboxOneDisableEsram", "bool", true},
        {"xboxOnePresentImmediateThreshold", "unsigned int", false},
        {"switchQueueCommandMemory", "int", false},
        {"videoMemoryForVertexBuffers", "int", false},
        {"psp2PowerMode", "int", false},
        {"psp2AcquireBGM", "bool", true},
        {"vulkanEnableSetSRGBWrite", "bool", false},
        {"vulkanUseSWCommandBuffers", "bool", true},
        {"m_SupportedAspectRatios", "AspectRatios", false},
        {"bundleVersion", "string", false},
        {"preloadedAssets", "vector", false},
        {"metroInputSource", "int", false},
        {"wsaTransparentSwapchain", "bool", true},
        {"m_HolographicPauseOnTrackingLoss", "bool", false},
        {"xboxOneDisableKinectGpuReservation", "bool", false},
        {"xboxOneEnable7thCore", "bool", true},
        {"isWsaHolographicRemotingEnabled", "bool", true},
        {"vrSettings", "VRSettings", true},
        {"protectGraphicsMemory", "bool", true},
        {"useHDRDisplay", "bool", true},
        {"m_ColorGamuts", "vector", false},
        {"targetPixelDensity", "int", false},
        {"resolutionScalingMode", "int", false},
        {"androidSupportedAspectRatio", "int", false},
        {"androidMaxAspectRatio", "float", true},
        {"cloudProjectId", "string", false},
        {"projectName", "string", false},
        {"organizationId", "string", false},
        {"cloudEnabled", "bool", false},
        {"enableNativePlatformBackendsForNewInputSystem", "bool", false},
        {"disableOldInputManagerSupport", "bool", false},
};

std::vector<std::string> PlayerSettingsChildren(const TypeTreeCursor& node, bool withTypes = false)
{
    std::vector<std::string> out;
    for (TypeTreeCursor c = node.Children(); c.IsValid(); c = c.Next())
        out.push_back(withTypes ? std::string(c.Name()) + ":" + c.Type() : std::string(c.Name()));
    return out;
}

bool PlayerSettingsAligned(const TypeTreeCursor& node)
{
    return (node.GetNode().m_MetaFlag & kAlignBytesFlag) != 0;
}

// Records every reference remapping visits.
class PlayerSettingsRemapRecorder : public GenerateIDFunctor
{
public:
    int32_t GenerateInstanceID(int32_t instanceID, int32_t) override
    {
        seen.push_back(instanceID);
        return instanceID + 1000;
    }
    std::vector<int32_t> seen;
};

std::vector<std::pair<int32_t, Vector2f>> s_PlayerSettingsCursorCalls;
void PlayerSettingsRecordCursor(int32_t texture, const Vector2f& hotspot)
{
    s_PlayerSettingsCursorCalls.push_back({texture, hotspot});
}

class PlayerSettingsTest : public objecttests::ObjectModelTest
{
protected:
    void SetUp() override
    {
        ObjectModelTest::SetUp();
        m_Settings = Make<PlayerSettings>();
        m_Settings->Reset();
        SetManagerBySlot(kPlayerSettingsSlot, m_Settings);
        s_PlayerSettingsCursorCalls.clear();
        for (int type = 0; type < kLogTypeCount; ++type)
        {
            m_SavedModes[type] = GetStackTraceMode(static_cast<LogType>(type));
            m_SavedConfigured[type] = GetConfiguredStackTraceMode(static_cast<LogType>(type));
        }
    }
    void TearDown() override
    {
        SetPlayerSettingsCursorHook(nullptr);
        for (int type = 0; type < kLogTypeCount; ++type)
        {
            SetStackTraceMode(static_cast<LogType>(type), kStackTraceNotSet);
            SetDefaultStackTraceMode(static_cast<LogType>(type), m_SavedModes[type]);
            SetStackTraceMode(static_cast<LogType>(type), m_SavedConfigured[type]);
        }
        ObjectModelTest::TearDown();
    }
    void RegisterTypes() override
    {
        RegisterPlayerSettingsClass();
        RegisterNativeClass<PlayerSettingsOldLayout, GlobalGameManager>({"PlayerSettingsOldLayout", "", "Tests", 14104});
    }

    PlayerSettingsData& Data() { return m_Settings->GetDataForEditing(); }

    PlayerSettings* m_Settings = nullptr;
    StackTraceLogType m_SavedModes[kLogTypeCount];
    StackTraceLogType m_SavedConfigured[kLogTypeCount];
};
} // namespace

TEST_F(PlayerSettingsTest, IsTheCoreManagerOfSlotZero)
{
    const NativeTypeRecord* type = FindTypeByName("PlayerSettings");
    ASSERT_EQ(type, TypeOf<PlayerSettings>());
    EXPECT_EQ(type->persistentTypeID, 129);
    EXPECT_TRUE(type->IsDerivedFrom(TypeOf<GlobalGameManager>()));
    EXPECT_EQ(GetPlayerSettingsPtr(), m_Settings);
    EXPECT_EQ(&GetPlayerSettings(), m_Settings);
    SetManagerBySlot(kPlayerSettingsSlot, Make<PlayerSettingsOldLayout>());
    EXPECT_EQ(GetPlayerSettingsPtr(), nullptr) << "another class in the slot is no player settings";
    EXPECT_FALSE(IsPlayerSettingsRunInBackground());
}

TEST_F(PlayerSettingsTest, ResetGivesTheDefaults)
{
    const PlayerSettingsData& d = m_Settings->GetData();
    EXPECT_FALSE(d.productGUID.IsValid());
    EXPECT_EQ(d.defaultScreenOrientation, 4);
    EXPECT_EQ(d.targetDevice, 2);
    EXPECT_EQ(d.accelerometerFrequency, 60);
    EXPECT_EQ(d.defaultScreenWidth, 1024);
    EXPECT_EQ(d.defaultScreenHeight, 768);
    EXPECT_EQ(d.defaultScreenWidthWeb, 960);
    EXPECT_EQ(d.defaultScreenHeightWeb, 600);
    EXPECT_EQ(d.m_ActiveColorSpace, 0);
    EXPECT_TRUE(d.m_MTRendering);
    EXPECT_EQ(std::vector<int32_t>(d.m_StackTraceTypes.begin(), d.m_StackTraceTypes.end()), std::vector<int32_t>(6, 1));
    EXPECT_EQ(d.iosShowActivityIndicatorOnLoading, -1);
    EXPECT_EQ(d.androidShowActivityIndicatorOnLoading, -1);
    EXPECT_EQ(d.displayResolutionDialog, 1);
    EXPECT_TRUE(d.iosAllowHTTPDownload && d.allowedAutorotateToPortrait && d.allowedAutorotateToPortraitUpsideDown &&
                d.allowedAutorotateToLandscapeRight && d.allowedAutorotateToLandscapeLeft && d.useOSAutorotation &&
                d.use32BitDisplayBuffer);
    EXPECT_FALSE(d.preserveFramebufferAlpha || d.disableDepthAndStencilBuffers || d.runInBackground);
    EXPECT_TRUE(d.submitAnalytics && d.usePlayerLog && d.visibleInBackground && d.allowFullscreenSwitch);
    EXPECT_EQ(d.macAppStoreCategory, core::string("public.app-category.games"));
    EXPECT_EQ(d.fullscreenMode, 1);
    EXPECT_TRUE(d.n3dsEnableSharedListOpt);
    EXPECT_EQ(d.xboxOneXResolution, 3);
    EXPECT_EQ(d.xboxOneLoggingLevel, 1);
    EXPECT_TRUE(d.psp2AcquireBGM);
    EXPECT_TRUE(d.m_SupportedAspectRatios.ratio4x3 && d.m_SupportedAspectRatios.ratio5x4 &&
                d.m_SupportedAspectRatios.ratio16x10 && d.m_SupportedAspectRatios.ratio16x9 &&
                d.m_SupportedAspectRatios.others);
    EXPECT_EQ(d.bundleVersion, core::string("1.0"));
    EXPECT_TRUE(d.preloadedAssets.empty());
    EXPECT_TRUE(d.m_HolographicPauseOnTrackingLoss);
    EXPECT_TRUE(d.xboxOneEnable7thCore);
    EXPECT_EQ(d.vrSettings.daydream.maximumSupportedHeadTracking, 1);
    EXPECT_EQ(d.vrSettings.hololens.depthFormat, 1);
    EXPECT_EQ(d.vrSettings.cardboard.depthFormat, 0);
    EXPECT_EQ(std::vector<int32_t>(d.m_ColorGamuts.begin(), d.m_ColorGamuts.end()), std::vector<int32_t>{0});
    EXPECT_EQ(d.targetPixelDensity, 0);
    EXPECT_EQ(d.androidSupportedAspectRatio, 1);
    EXPECT_EQ(d.androidMaxAspectRatio, 2.1f);
    EXPECT_TRUE(d.companyName.empty() && d.productName.empty() && d.cloudProjectId.empty());
    EXPECT_EQ(d.defaultCursor, 0);

    // Reset again after changes gives the defaults back, lists included.
    Data().m_StackTraceTypes.push_back(2);
    Data().m_ColorGamuts.push_back(3);
    Data().preloadedAssets.push_back(SettingsObjectReference{5});
    m_Settings->Reset();
    EXPECT_EQ(d.m_StackTraceTypes.size(), 6u);
    EXPECT_EQ(d.m_ColorGamuts.size(), 1u);
    EXPECT_TRUE(d.preloadedAssets.empty());
}

TEST_F(PlayerSettingsTest, TheStoredFieldsComeInOrderWithTheirTypesAndAlignment)
{
    TypeTree tree;
    GenerateTypeTree(*m_Settings, tree, 0);
    const TypeTreeCursor root = tree.Root();
    EXPECT_STREQ(root.Type(), "PlayerSettings");
    EXPECT_EQ(root.GetNode().m_Version, 15);
    size_t index = 0;
    for (TypeTreeCursor c = root.Children(); c.IsValid(); c = c.Next(), ++index)
    {
        ASSERT_LT(index, std::size(kPlayerSettingsLayout)) << "more fields than the layout has: " << c.Name();
        const PlayerSettingsFieldRow& row = kPlayerSettingsLayout[index];
        EXPECT_STREQ(c.Name(), row.name) << "field " << index + 1;
        EXPECT_STREQ(c.Type(), row.type) << row.name;
        EXPECT_EQ(PlayerSettingsAligned(c), row.alignAfter) << row.name;
    }
    EXPECT_EQ(index, 106u);
}

TEST_F(PlayerSettingsTest, TheNestedRecordsHaveTheirOwnLayouts)
{
    TypeTree tree;
    GenerateTypeTree(*m_Settings, tree, 0);
    const TypeTreeCursor root = tree.Root();
    EXPECT_EQ(PlayerSettingsChildren(root.FindByPath("productGUID"), true),
              (std::vector<std::string>{"data[0]:unsigned int", "data[1]:unsigned int", "data[2]:unsigned int",
                                        "data[3]:unsigned int"}));
    EXPECT_EQ(PlayerSettingsChildren(root.FindByPath("defaultCursor"), true),
              (std::vector<std::string>{"m_FileID:int", "m_PathID:SInt64"}));
    EXPECT_EQ(PlayerSettingsChildren(root.FindByPath("cursorHotspot"), true),
              (std::vector<std::string>{"x:float", "y:float"}));

    const TypeTreeCursor ratios = root.FindByPath("m_SupportedAspectRatios");
    EXPECT_EQ(PlayerSettingsChildren(ratios, true),
              (std::vector<std::string>{"4:3:bool", "5:4:bool", "16:10:bool", "16:9:bool", "Others:bool"}));
    EXPECT_TRUE(PlayerSettingsAligned(ratios.Children().Last())) << "aligned after the last ratio";

    const TypeTreeCursor vr = root.FindByPath("vrSettings");
    EXPECT_EQ(PlayerSettingsChildren(vr, true),
              (std::vector<std::string>{"none:DeviceNone", "cardboard:Google", "daydream:Google", "hololens:HoloLens",
                                        "oculus:Oculus", "enable360StereoCapture:bool"}));
    for (TypeTreeCursor c = vr.Children(); c.IsValid(); c = c.Next())
        EXPECT_TRUE(PlayerSettingsAligned(c)) << "aligned after " << c.Name();
    EXPECT_TRUE(PlayerSettingsChildren(vr.FindByPath("none")).empty());
    EXPECT_EQ(PlayerSettingsChildren(vr.FindByPath("cardboard")),
              (std::vector<std::string>{"depthFormat", "enableTransitionView"}));
    const TypeTreeCursor daydream = vr.FindByPath("daydream");
    EXPECT_EQ(PlayerSettingsChildren(daydream),
              (std::vector<std::string>{"depthFormat", "useSustainedPerformanceMode", "enableVideoLayer",
                                        "useProtectedVideoMemory", "minimumSupportedHeadTracking",
                                        "maximumSupportedHeadTracking"}));
    EXPECT_TRUE(PlayerSettingsAligned(daydream.FindByPath("useProtectedVideoMemory")));
    EXPECT_EQ(PlayerSettingsChildren(vr.FindByPath("hololens")),
              (std::vector<std::string>{"depthFormat", "depthBufferSharingEnabled"}));
    EXPECT_EQ(PlayerSettingsChildren(vr.FindByPath("oculus")), (std::vector<std::string>{"sharedDepthBuffer", "dashSupport"}));
    EXPECT_EQ(PlayerSettingsChildren(root.FindByPath("preloadedAssets.Array.data"), true),
              (std::vector<std::string>{"m_FileID:int", "m_PathID:SInt64"}));
}

TEST_F(PlayerSettingsTest, TheDefaultsWriteTheirBytesInOrder)
{
    const std::vector<uint8_t> bytes = transfertests::WriteObjectBytes(*m_Settings, 0);
    // GUID, three bools and padding, orientation 4, target device 2.
    ASSERT_GT(bytes.size(), 40u);
    int32_t word = 0;
    std::memcpy(&word, bytes.data() + 20, 4);
    EXPECT_EQ(word, 4) << "defaultScreenOrientation after the GUID and the aligned bools";
    std::memcpy(&word, bytes.data() + 24, 4);
    EXPECT_EQ(word, 2);
    std::memcpy(&word, bytes.data() + 32, 4);
    EXPECT_EQ(word, 60) << "accelerometerFrequency after useOnDemandResources and its padding";
    EXPECT_EQ(bytes.size() % 4, 3u) << "the last three bools are not followed by padding";
}

TEST_F(PlayerSettingsTest, RoundTripsThroughEveryBackend)
{
    PlayerSettingsData& d = Data();
    d.productGUID.data[0] = 0x11223344u;
    d.productGUID.data[3] = 7;
    d.companyName = "Nuvex Sports";
    d.productName = "Diamond";
    d.defaultCursor = -30;
    d.cursorHotspot = Vector2f(3.0f, 4.5f);
    d.m_ActiveColorSpace = 1;
    d.m_StackTraceTypes[2] = 0;
    d.allowedAutorotateToPortraitUpsideDown = false;
    d.bundleVersion = "2.4.1";
    d.preloadedAssets.push_back(SettingsObjectReference{-40});
    d.preloadedAssets.push_back(SettingsObjectReference{-42});
    d.m_SupportedAspectRatios.ratio5x4 = false;
    d.vrSettings.daydream.minimumSupportedHeadTracking = 9;
    d.vrSettings.oculus.dashSupport = true;
    d.m_ColorGamuts.push_back(2);
    d.targetPixelDensity = 326;
    d.organizationId = "org";
    d.disableOldInputManagerSupport = true;

    PlayerSettings* viaTree = Make<PlayerSettings>();
    transfertests::ExpectTransferRoundTrip(*m_Settings, *Make<PlayerSettings>(), *viaTree);
    const PlayerSettingsData& r = viaTree->GetData();
    EXPECT_EQ(r.productGUID, d.productGUID);
    EXPECT_EQ(r.companyName, d.companyName);
    EXPECT_EQ(r.cursorHotspot.y, 4.5f);
    EXPECT_EQ(r.defaultCursor, -30);
    ASSERT_EQ(r.preloadedAssets.size(), 2u);
    EXPECT_EQ(r.preloadedAssets[1].instanceID, -42);
    EXPECT_FALSE(r.m_SupportedAspectRatios.ratio5x4);
    EXPECT_EQ(r.vrSettings.daydream.minimumSupportedHeadTracking, 9);
    EXPECT_TRUE(r.vrSettings.oculus.dashSupport);
    EXPECT_EQ(r.targetPixelDensity, 326);
    EXPECT_TRUE(r.disableOldInputManagerSupport);
}

TEST_F(PlayerSettingsTest, CheckConsistencyClampsTheLoadedValues)
{
    struct Case
    {
        int32_t colorSpace, density;
        uint32_t threshold;
        size_t stackTraceCount;
        int32_t expectColorSpace, expectDensity;
        uint32_t expectThreshold;
    };
    const Case cases[] = {
        {5, 0, 0, 6, 1, 30, 0},          {-3, 5000, 100, 4, 0, 1000, 100},
        {1, 30, 101, 0, 1, 30, 100},     {0, 1000, 0xFFFFFFFFu, 9, 0, 1000, 100},
        {1, 326, 50, 6, 1, 326, 50},
    };
    for (const Case& c : cases)
    {
        m_Settings->Reset();
        Data().m_ActiveColorSpace = c.colorSpace;
        Data().targetPixelDensity = c.density;
        Data().xboxOnePresentImmediateThreshold = c.threshold;
        Data().m_StackTraceTypes.clear();
        for (size_t i = 0; i < c.stackTraceCount; ++i)
            Data().m_StackTraceTypes.push_back(2);
        m_Settings->CheckConsistency();
        const PlayerSettingsData& d = m_Settings->GetData();
        EXPECT_EQ(d.m_ActiveColorSpace, c.expectColorSpace) << c.colorSpace;
        EXPECT_EQ(d.targetPixelDensity, c.expectDensity) << c.density;
        EXPECT_EQ(d.xboxOnePresentImmediateThreshold, c.expectThreshold) << c.threshold;
        ASSERT_EQ(d.m_StackTraceTypes.size(), 6u) << c.stackTraceCount;
        for (size_t i = 0; i < 6; ++i)
            EXPECT_EQ(d.m_StackTraceTypes[i], i < c.stackTraceCount ? 2 : 1) << "entry " << i << " of " << c.stackTraceCount;
    }
}

TEST_F(PlayerSettingsTest, PostLoadSetupHandsTheSixKindsToTheLogSystemInOrder)
{
    const int32_t kinds[6] = {2, 0, 1, 2, 0, 1};
    for (int i = 0; i < 6; ++i)
        Data().m_StackTraceTypes[i] = kinds[i];
    m_Settings->PostLoadSetup(0);
    for (int type = 0; type < kLogTypeCount; ++type)
        EXPECT_EQ(GetStackTraceMode(static_cast<LogType>(type)), kinds[type]) << "log type " << type;
}

TEST_F(PlayerSettingsTest, AStoredKindTheLogSystemDoesNotKnowLeavesThatTypeAsItIs)
{
    for (int type = 0; type < kLogTypeCount; ++type)
        SetDefaultStackTraceMode(static_cast<LogType>(type), kStackTraceScriptOnly);
    const int32_t kinds[6] = {2, 7, -1, 0, 3, 2};
    for (int i = 0; i < 6; ++i)
        Data().m_StackTraceTypes[i] = kinds[i];
    m_Settings->PostLoadSetup(0);
    const int32_t expected[6] = {2, 1, 1, 0, 1, 2};
    for (int type = 0; type < kLogTypeCount; ++type)
        EXPECT_EQ(GetStackTraceMode(static_cast<LogType>(type)), expected[type]) << "log type " << type;
}

TEST_F(PlayerSettingsTest, ACommandLineForcedKindOutranksTheSettings)
{
    SetStackTraceMode(kLogTypeError, kStackTraceFull);
    Data().m_StackTraceTypes[kLogTypeError] = 0;
    m_Settings->PostLoadSetup(0);
    EXPECT_EQ(GetStackTraceMode(kLogTypeError), kStackTraceFull);
}

TEST_F(PlayerSettingsTest, OnlyLoadsWithGraphicsSetTheDefaultCursor)
{
    SetPlayerSettingsCursorHook(&PlayerSettingsRecordCursor);
    Data().defaultCursor = -50;
    Data().cursorHotspot = Vector2f(1.0f, 2.0f);
    m_Settings->PostLoadSetup(0);
    m_Settings->PostLoadSetup(3);
    EXPECT_TRUE(s_PlayerSettingsCursorCalls.empty());
    m_Settings->PostLoadSetup(1);
    m_Settings->PostLoadSetup(2);
    ASSERT_EQ(s_PlayerSettingsCursorCalls.size(), 2u);
    EXPECT_EQ(s_PlayerSettingsCursorCalls[0].first, -50);
    EXPECT_EQ(s_PlayerSettingsCursorCalls[0].second.x, 1.0f);
    EXPECT_EQ(s_PlayerSettingsCursorCalls[0].second.y, 2.0f);
    SetPlayerSettingsCursorHook(nullptr);
    m_Settings->PostLoadSetup(1);
    EXPECT_EQ(s_PlayerSettingsCursorCalls.size(), 2u) << "without a hook nothing happens";
}

TEST_F(PlayerSettingsTest, RemappingVisitsTheCursorTheTrackingLossScreenAndEveryPreloadedAsset)
{
    Data().defaultCursor = -2;
    Data().m_HolographicTrackingLossScreen = -4;
    Data().preloadedAssets.push_back(SettingsObjectReference{-6});
    Data().preloadedAssets.push_back(SettingsObjectReference{-8});
    PlayerSettingsRemapRecorder recorder;
    PPtrRemapTransfer remap(0, &recorder, true);
    m_Settings->VirtualTransfer(remap);
    EXPECT_EQ(recorder.seen, (std::vector<int32_t>{-2, -4, -6, -8}));
    EXPECT_EQ(m_Settings->GetData().defaultCursor, 998);
    EXPECT_EQ(m_Settings->GetData().m_HolographicTrackingLossScreen, 996);
    EXPECT_EQ(m_Settings->GetData().preloadedAssets[1].instanceID, 992);
}

TEST_F(PlayerSettingsTest, IsOrientationAllowedAnswersTheFourFlagsAndRefusesOthers)
{
    Data().allowedAutorotateToPortraitUpsideDown = false;
    Data().allowedAutorotateToLandscapeLeft = false;
    EXPECT_TRUE(m_Settings->IsOrientationAllowed(0));
    EXPECT_FALSE(m_Settings->IsOrientationAllowed(1));
    EXPECT_TRUE(m_Settings->IsOrientationAllowed(2));
    EXPECT_FALSE(m_Settings->IsOrientationAllowed(3));
    EXPECT_TRUE(m_Log.Entries().empty());
    for (int32_t orientation : {4, -1, 5})
    {
        m_Log.Clear();
        EXPECT_FALSE(m_Settings->IsOrientationAllowed(orientation));
        EXPECT_EQ(m_Log.Count("orientation out of range"), 1) << orientation;
    }
}

TEST_F(PlayerSettingsTest, TheColourSpaceAndRunInBackgroundAreReadFromTheSlot)
{
    Data().m_ActiveColorSpace = 1;
    EXPECT_EQ(m_Settings->GetDesiredColorSpace(), 1);
    EXPECT_EQ(GetActiveColorSpace(), 1);
    EXPECT_FALSE(IsPlayerSettingsRunInBackground());
    Data().runInBackground = true;
    EXPECT_TRUE(IsPlayerSettingsRunInBackground());
    SetManagerBySlot(kPlayerSettingsSlot, nullptr);
    EXPECT_EQ(GetActiveColorSpace(), -1) << "no settings loaded";
    EXPECT_FALSE(IsPlayerSettingsRunInBackground());
}

TEST_F(PlayerSettingsTest, ACountRunningPastTheDataLeavesTheSettingsAsTheyWere)
{
    Data().companyName = "Kept";
    Data().preloadedAssets.push_back(SettingsObjectReference{-12});
    PlayerSettings* source = Make<PlayerSettings>();
    source->Reset();
    source->GetDataForEditing().companyName = "Replaced";
    const std::vector<uint8_t> bytes = transfertests::WriteObjectBytes(*source, 0);
    // companyName's length sits right after accelerometerFrequency.
    for (int32_t stored : {0x7FFFFFF0, -5, static_cast<int32_t>(bytes.size())})
    {
        std::vector<uint8_t> corrupt = bytes;
        std::memcpy(corrupt.data() + 36, &stored, 4);
        dynamic_array<uint8_t> data(kMemTempAlloc);
        data.assign(corrupt.data(), corrupt.data() + corrupt.size());
        m_Log.Clear();
        ReadObjectFromVector(*m_Settings, data, 0);
        EXPECT_EQ(m_Settings->GetData().companyName, core::string("Kept")) << stored;
        EXPECT_EQ(m_Settings->GetData().preloadedAssets.size(), 1u) << stored;
        EXPECT_EQ(m_Log.Count("PlayerSettings: its serialized data is corrupt (a count runs past the end of the data); "
                              "the settings keep their previous values."),
                  1)
            << stored;
    }

    TypeTree tree;
    GenerateTypeTree(*source, tree, 0);
    std::vector<uint8_t> corrupt = bytes;
    const int32_t huge = 0x10000000;
    std::memcpy(corrupt.data() + 36, &huge, 4);
    EXPECT_FALSE(transfertests::ReadObjectBytesThroughTree(*m_Settings, tree, corrupt, 0));
    EXPECT_EQ(m_Settings->GetData().companyName, core::string("Kept")) << "the type-tree read too";
}

TEST_F(PlayerSettingsTest, OlderDataReadsThroughItsTreeUnderTheOldNames)
{
    PlayerSettingsOldLayout* old = Make<PlayerSettingsOldLayout>();
    TypeTree tree;
    GenerateTypeTree(*old, tree, 0);
    const std::vector<uint8_t> bytes = transfertests::WriteObjectBytes(*old, 0);
    Data().companyName = "Untouched";
    ASSERT_TRUE(transfertests::ReadObjectBytesThroughTree(*m_Settings, tree, bytes, 0));
    const PlayerSettingsData& d = m_Settings->GetData();
    EXPECT_EQ(d.bundleVersion, core::string("3.2.1")) << "iPhoneBundleVersion fills bundleVersion";
    EXPECT_EQ(d.defaultScreenWidthWeb, 1280) << "defaultWebScreenWidth fills defaultScreenWidthWeb";
    EXPECT_FALSE(d.m_MTRendering);
    EXPECT_TRUE(d.mobileMTRenderingBaked) << "kept in a field of its own";
    EXPECT_EQ(d.targetPixelDensity, 5000) << "clamped later, by the consistency check";
    EXPECT_EQ(d.companyName, core::string("Untouched")) << "fields the data lacks keep their values";
    EXPECT_EQ(d.defaultScreenOrientation, 4);

    // No other backend knows the field: the running layout lacks it and the
    // written bytes do not change with it.
    TypeTree running;
    GenerateTypeTree(*m_Settings, running, 0);
    EXPECT_FALSE(running.Root().FindByPath("mobileMTRenderingBaked").IsValid());
    const std::vector<uint8_t> before = transfertests::WriteObjectBytes(*m_Settings, 0);
    Data().mobileMTRenderingBaked = false;
    EXPECT_EQ(transfertests::WriteObjectBytes(*m_Settings, 0), before);
}

TEST_F(PlayerSettingsTest, TheSevenRenamesOfOlderDataAreRegistered)
{
    const SerializedFieldRenameMap* renames = GetSerializedFieldRenames();
    ASSERT_NE(renames, nullptr);
    const char* const pairs[][2] = {
        {"defaultWebScreenWidth", "defaultScreenWidthWeb"}, {"defaultWebScreenHeight", "defaultScreenHeightWeb"},
        {"iPhoneBundleVersion", "bundleVersion"},           {"enableHWStatistics", "submitAnalytics"},
        {"preloadShaders", "keepLoadedShadersAlive"},       {"Override IPod Music", "muteOtherAudioSources"},
        {"singlePassStereoRendering", "m_StereoRenderingPath"},
    };
    for (const auto& pair : pairs)
    {
        const SerializedFieldRenameMap::OldNames* old = renames->Find("PlayerSettings", pair[1]);
        ASSERT_NE(old, nullptr) << pair[1];
        EXPECT_TRUE(old->Contains(pair[0])) << pair[0];
    }
}
