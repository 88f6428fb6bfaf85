#include "Runtime/Misc/PlayerSettings.h"

#include <algorithm>
#include "Runtime/BaseClasses/ManagerContext.h"
#include "Runtime/BaseClasses/NativeTypeRegistry.h"
#include "Runtime/Logging/LogAssert.h"
#include "Runtime/Math/ColorUtility.h"
#include "Runtime/Misc/PlayerSettingsTransfer.h"
#include "Runtime/Serialize/SerializedFieldRenames.h"
#include "Runtime/Serialize/TransferEntries.h"

namespace
{
PlayerSettingsCursorHook s_PlayerSettingsCursorHook = nullptr;

// Old field names of older data: (old, new).
constexpr const char* kPlayerSettingsRenames[][2] = {
    {"defaultWebScreenWidth", "defaultScreenWidthWeb"},
    {"defaultWebScreenHeight", "defaultScreenHeightWeb"},
    {"iPhoneBundleVersion", "bundleVersion"},
    {"enableHWStatistics", "submitAnalytics"},
    {"preloadShaders", "keepLoadedShadersAlive"},
    {"Override IPod Music", "muteOtherAudioSources"},
    {"singlePassStereoRendering", "m_StereoRenderingPath"},
};

void PlayerSettingsSetDefaultCursor(const PlayerSettings& settings)
{
    if (s_PlayerSettingsCursorHook != nullptr)
        s_PlayerSettingsCursorHook(settings.GetData().defaultCursor, settings.GetData().cursorHotspot);
}

bool PlayerSettingsAnswerColorSpace(int32_t& colorSpace)
{
    const PlayerSettings* settings = GetPlayerSettingsPtr();
    if (settings == nullptr)
        return false;
    colorSpace = settings->GetDesiredColorSpace();
    return true;
}

void PlayerSettingsInitializeClass()
{
    for (const auto& rename : kPlayerSettingsRenames)
        RegisterSerializedFieldRename("PlayerSettings", rename[0], rename[1]);
    SetActiveColorSpaceQuery(&PlayerSettingsAnswerColorSpace);
}

void PlayerSettingsPostInitializeClass()
{
    if (const PlayerSettings* settings = GetPlayerSettingsPtr())
        PlayerSettingsSetDefaultCursor(*settings);
}

void PlayerSettingsCleanupClass()
{
    SetActiveColorSpaceQuery(nullptr);
}
} // namespace

PlayerSettingsData::PlayerSettingsData() : m_StackTraceTypes(kMemManager), preloadedAssets(kMemManager), m_ColorGamuts(kMemManager)
{
}

PlayerSettings::PlayerSettings(MemLabelId label, ObjectCreationMode mode) : GlobalGameManager(label, mode)
{
}

PlayerSettings::~PlayerSettings() = default;

void PlayerSettings::Reset()
{
    GlobalGameManager::Reset();
    PlayerSettingsData& d = m_Data;
    d.AndroidProfiler = false;
    d.AndroidFilterTouchesWhenObscured = false;
    d.AndroidEnableSustainedPerformanceMode = false;
    d.defaultScreenOrientation = 4;
    d.targetDevice = 2;
    d.useOnDemandResources = false;
    d.accelerometerFrequency = 60;
    d.defaultCursor = 0;
    d.cursorHotspot = Vector2f(0.0f, 0.0f);
    d.m_HolographicTrackingLossScreen = 0;
    d.defaultScreenWidth = 1024;
    d.defaultScreenHeight = 768;
    d.defaultScreenWidthWeb = 960;
    d.defaultScreenHeightWeb = 600;
    d.m_StereoRenderingPath = 0;
    d.m_ActiveColorSpace = 0;
    d.m_MTRendering = true;
    d.m_StackTraceTypes.clear();
    d.m_StackTraceTypes.resize_initialized(kStackTraceTypeCount, 1);
    d.iosShowActivityIndicatorOnLoading = -1;
    d.androidShowActivityIndicatorOnLoading = -1;
    d.iosAppInBackgroundBehavior = 0;
    d.displayResolutionDialog = 1;
    d.iosAllowHTTPDownload = true;
    d.allowedAutorotateToPortrait = true;
    d.allowedAutorotateToPortraitUpsideDown = true;
    d.allowedAutorotateToLandscapeRight = true;
    d.allowedAutorotateToLandscapeLeft = true;
    d.useOSAutorotation = true;
    d.use32BitDisplayBuffer = true;
    d.preserveFramebufferAlpha = false;
    d.disableDepthAndStencilBuffers = false;
    d.androidBlitType = 0;
    d.defaultIsNativeResolution = true;
    d.macRetinaSupport = true;
    d.runInBackground = false;
    d.captureSingleScreen = false;
    d.muteOtherAudioSources = false;
    d.prepareIOSForRecording = false;
    d.forceIOSSpeakersWhenRecording = false;
    d.deferSystemGesturesMode = 0;
    d.hideHomeButton = false;
    d.submitAnalytics = true;
    d.usePlayerLog = true;
    d.bakeCollisionMeshes = false;
    d.forceSingleInstance = false;
    d.resizableWindow = false;
    d.useMacAppStoreValidation = false;
    d.macAppStoreCategory = "public.app-category.games";
    d.gpuSkinning = false;
    d.graphicsJobs = false;
    d.xboxPIXTextureCapture = false;
    d.xboxEnableAvatar = false;
    d.xboxEnableKinect = false;
    d.xboxEnableKinectAutoTracking = false;
    d.xboxEnableFitness = false;
    d.visibleInBackground = true;
    d.allowFullscreenSwitch = true;
    d.graphicsJobMode = 0;
    d.fullscreenMode = 1;
    d.xboxSpeechDB = 0;
    d.xboxEnableHeadOrientation = false;
    d.xboxEnableGuest = false;
    d.xboxEnablePIXSampling = false;
    d.metalFramebufferOnly = false;
    d.n3dsDisableStereoscopicView = false;
    d.n3dsEnableSharedListOpt = true;
    d.n3dsEnableVSync = false;
    d.xboxOneResolution = 0;
    d.xboxOneSResolution = 0;
    d.xboxOneXResolution = 3;
    d.xboxOneCodeLoggingLevel = 0;
    d.xboxOneLoggingLevel = 1;
    d.xboxOneDisableEsram = false;
    d.xboxOnePresentImmediateThreshold = 0;
    d.switchQueueCommandMemory = 0;
    d.videoMemoryForVertexBuffers = 0;
    d.psp2PowerMode = 0;
    d.psp2AcquireBGM = true;
    d.vulkanEnableSetSRGBWrite = false;
    d.vulkanUseSWCommandBuffers = false;
    d.m_SupportedAspectRatios = AspectRatios();
    d.bundleVersion = "1.0";
    d.preloadedAssets.clear();
    d.metroInputSource = 0;
    d.wsaTransparentSwapchain = false;
    d.m_HolographicPauseOnTrackingLoss = true;
    d.xboxOneDisableKinectGpuReservation = false;
    d.xboxOneEnable7thCore = true;
    d.isWsaHolographicRemotingEnabled = false;
    d.vrSettings = VRSettings();
    d.protectGraphicsMemory = false;
    d.useHDRDisplay = false;
    d.m_ColorGamuts.clear();
    d.m_ColorGamuts.push_back(0);
    d.targetPixelDensity = 0;
    d.resolutionScalingMode = 0;
    d.androidSupportedAspectRatio = 1;
    d.androidMaxAspectRatio = 2.1f;
    d.cloudEnabled = false;
    d.enableNativePlatformBackendsForNewInputSystem = false;
    d.disableOldInputManagerSupport = false;
}

void PlayerSettings::CheckConsistency()
{
    GlobalGameManager::CheckConsistency();
    PlayerSettingsData& d = m_Data;
    d.m_ActiveColorSpace = std::clamp(d.m_ActiveColorSpace, 0, 1);
    d.targetPixelDensity = std::clamp(d.targetPixelDensity, 30, 1000);
    if (d.m_StackTraceTypes.size() != static_cast<size_t>(kStackTraceTypeCount))
        d.m_StackTraceTypes.resize_initialized(kStackTraceTypeCount, 1);
    d.xboxOnePresentImmediateThreshold = std::min(d.xboxOnePresentImmediateThreshold, 100u);
}

void PlayerSettings::PostLoadSetup(int32_t mode)
{
    GlobalGameManager::PostLoadSetup(mode);
    if (mode == 1 || mode == 2)
        PlayerSettingsSetDefaultCursor(*this);
    const size_t count = std::min(m_Data.m_StackTraceTypes.size(), static_cast<size_t>(kStackTraceTypeCount));
    for (size_t type = 0; type < count; ++type)
    {
        // A kind the log system does not know would leave it choosing from
        // an undefined value: that log type keeps the kind it has.
        const int32_t kind = m_Data.m_StackTraceTypes[type];
        if (kind < kStackTraceNone || kind > kStackTraceFull)
            continue;
        SetDefaultStackTraceMode(static_cast<LogType>(type), static_cast<StackTraceLogType>(kind));
    }
}

bool PlayerSettings::IsOrientationAllowed(int32_t orientation) const
{
    switch (orientation)
    {
        case 0:
            return m_Data.allowedAutorotateToPortrait;
        case 1:
            return m_Data.allowedAutorotateToPortraitUpsideDown;
        case 2:
            return m_Data.allowedAutorotateToLandscapeRight;
        case 3:
            return m_Data.allowedAutorotateToLandscapeLeft;
        default:
            ErrorString("orientation out of range");
            return false;
    }
}

template<typename ReadTransfer>
void PlayerSettings::ReadChecked(ReadTransfer& transfer)
{
    // A type-tree read leaves fields the data lacks as they are, so the copy
    // starts from the current values.
    PlayerSettingsData read = m_Data;
    const bool alreadyPastEnd = transfer.DidReadPastEnd();
    GlobalGameManager::Transfer(transfer);
    transfer.SetVersion(kSerializedVersion);
    read.TransferFields(transfer);
    if (!alreadyPastEnd && transfer.DidReadPastEnd())
    {
        DebugStringToFile("PlayerSettings: its serialized data is corrupt (a count runs past the end of the data); the "
                          "settings keep their previous values.",
                          kLogModeError, GetInstanceID());
        return;
    }
    m_Data = std::move(read);
}

void PlayerSettings::VirtualTransfer(SequentialWriteTransfer& transfer)
{
    Transfer(transfer);
}

void PlayerSettings::VirtualTransfer(SequentialReadTransfer& transfer)
{
    ReadChecked(transfer);
}

void PlayerSettings::VirtualTransfer(PPtrRemapTransfer& transfer)
{
    Transfer(transfer);
}

void PlayerSettings::VirtualTransfer(TypeTreeBuildTransfer& transfer)
{
    Transfer(transfer);
}

void PlayerSettings::VirtualTransfer(TypeTreeReadTransfer& transfer)
{
    ReadChecked(transfer);
}

PlayerSettings* GetPlayerSettingsPtr()
{
    Object* manager = GetManagerBySlot(kPlayerSettingsSlot);
    if (manager == nullptr || !manager->Is<PlayerSettings>())
        return nullptr;
    return static_cast<PlayerSettings*>(manager);
}

PlayerSettings& GetPlayerSettings()
{
    return *GetPlayerSettingsPtr();
}

bool IsPlayerSettingsRunInBackground()
{
    const PlayerSettings* settings = GetPlayerSettingsPtr();
    return settings != nullptr && settings->GetData().runInBackground;
}

void SetPlayerSettingsCursorHook(PlayerSettingsCursorHook hook)
{
    s_PlayerSettingsCursorHook = hook;
}

void RegisterPlayerSettingsClass()
{
    NativeClassInfo info{"PlayerSettings", "", "Core", 129};
    info.initializeClass = &PlayerSettingsInitializeClass;
    info.postInitializeClass = &PlayerSettingsPostInitializeClass;
    info.cleanupClass = &PlayerSettingsCleanupClass;
    RegisterNativeClass<PlayerSettings, GlobalGameManager>(info);
}
