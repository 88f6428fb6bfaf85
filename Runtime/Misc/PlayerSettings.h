#pragma once
// The project's player configuration (the global manager of slot 0): the
// identity texts, default screen size and orientation, the orientations
// automatic rotation may choose, colour space, rendering and threading
// choices, the shell's behaviour switches, the stack-trace kind of each log
// type, aspect ratios, XR device settings, the assets kept loaded for the
// whole run, and many switches of other platforms that are only carried.
// Loaded from the global managers file at the first start-up stage and kept
// for the whole run; the shell and the engine read it. Main thread only.
//
// Its serialized form (PlayerSettingsTransfer.h, version 15) is the contract
// between the data and the player.
#include <cstdint>
#include "Runtime/BaseClasses/GameManager.h"
#include "Runtime/Math/Vector2.h"
#include "Runtime/Utilities/CoreString.h"
#include "Runtime/Utilities/DynamicArray.h"
#include "Runtime/Utilities/GUID.h"

// An object reference kept as an instance ID, as an array element
// ("PPtr<Object>"; SettingsTransferFields.h).
struct SettingsObjectReference
{
    int32_t instanceID = 0;

    static const char* GetTypeString() { return "PPtr<Object>"; }
    template<typename TransferFunction>
    void Transfer(TransferFunction& transfer);
};

// "AspectRatios": the screen aspect ratios the project supports.
struct AspectRatios
{
    bool ratio4x3 = true;    // "4:3"
    bool ratio5x4 = true;    // "5:4"
    bool ratio16x10 = true;  // "16:10"
    bool ratio16x9 = true;   // "16:9"
    bool others = true;      // "Others"

    static const char* GetTypeString() { return "AspectRatios"; }
    template<typename TransferFunction>
    void Transfer(TransferFunction& transfer);
};

// The XR devices' settings ("VRSettings" and its parts).
struct VRDeviceNone
{
    static const char* GetTypeString() { return "DeviceNone"; }
    template<typename TransferFunction>
    void Transfer(TransferFunction&) {}
};
struct VRGoogleCardboardSettings
{
    int32_t depthFormat = 0;
    bool enableTransitionView = false;

    static const char* GetTypeString() { return "Google"; }
    template<typename TransferFunction>
    void Transfer(TransferFunction& transfer);
};
struct VRGoogleDaydreamSettings
{
    int32_t depthFormat = 0;
    bool useSustainedPerformanceMode = false;
    bool enableVideoLayer = false;
    bool useProtectedVideoMemory = false;
    int32_t minimumSupportedHeadTracking = 0;
    int32_t maximumSupportedHeadTracking = 1;

    static const char* GetTypeString() { return "Google"; }
    template<typename TransferFunction>
    void Transfer(TransferFunction& transfer);
};
struct VRHoloLensSettings
{
    int32_t depthFormat = 1;
    bool depthBufferSharingEnabled = false;

    static const char* GetTypeString() { return "HoloLens"; }
    template<typename TransferFunction>
    void Transfer(TransferFunction& transfer);
};
struct VROculusSettings
{
    bool sharedDepthBuffer = false;
    bool dashSupport = false;

    static const char* GetTypeString() { return "Oculus"; }
    template<typename TransferFunction>
    void Transfer(TransferFunction& transfer);
};
struct VRSettings
{
    VRDeviceNone none;
    VRGoogleCardboardSettings cardboard;
    VRGoogleDaydreamSettings daydream;
    VRHoloLensSettings hololens;
    VROculusSettings oculus;
    bool enable360StereoCapture = false;

    static const char* GetTypeString() { return "VRSettings"; }
    template<typename TransferFunction>
    void Transfer(TransferFunction& transfer);
};

// Every serialized field, named as stored (two names with spaces in their
// stored form are spelled out). Values are those of a constructed manager;
// PlayerSettings::Reset gives the defaults.
struct PlayerSettingsData
{
    PlayerSettingsData();

    GUID productGUID;
    bool AndroidProfiler = false;
    bool AndroidFilterTouchesWhenObscured = false;
    bool AndroidEnableSustainedPerformanceMode = false;
    // Start orientation: 0 portrait, 1 portrait upside down, 2 landscape
    // right, 3 landscape left, 4 automatic rotation.
    int32_t defaultScreenOrientation = 0;
    int32_t targetDevice = 0;
    bool useOnDemandResources = false;
    int32_t accelerometerFrequency = 0;  // Hz, for the shell's motion sensors
    core::string companyName;
    core::string productName;
    int32_t defaultCursor = 0;  // instance ID of a Texture2D
    Vector2f cursorHotspot{0.0f, 0.0f};
    int32_t m_HolographicTrackingLossScreen = 0;  // instance ID of a Texture2D
    int32_t defaultScreenWidth = 0;
    int32_t defaultScreenHeight = 0;
    int32_t defaultScreenWidthWeb = 0;
    int32_t defaultScreenHeightWeb = 0;
    int32_t m_StereoRenderingPath = 0;
    int32_t m_ActiveColorSpace = 0;  // 0 gamma, 1 linear
    bool m_MTRendering = false;
    dynamic_array<int32_t> m_StackTraceTypes;  // per log type, in log-type order
    int32_t iosShowActivityIndicatorOnLoading = 0;  // -1 none
    int32_t androidShowActivityIndicatorOnLoading = 0;
    int32_t iosAppInBackgroundBehavior = 0;
    int32_t displayResolutionDialog = 0;
    bool iosAllowHTTPDownload = false;
    bool allowedAutorotateToPortrait = false;
    bool allowedAutorotateToPortraitUpsideDown = false;
    bool allowedAutorotateToLandscapeRight = false;
    bool allowedAutorotateToLandscapeLeft = false;
    bool useOSAutorotation = false;
    bool use32BitDisplayBuffer = false;
    bool preserveFramebufferAlpha = false;
    bool disableDepthAndStencilBuffers = false;
    int32_t androidBlitType = 0;
    bool defaultIsNativeResolution = false;
    bool macRetinaSupport = false;
    bool runInBackground = false;
    bool captureSingleScreen = false;
    bool muteOtherAudioSources = false;
    bool prepareIOSForRecording = false;         // "Prepare IOS For Recording"
    bool forceIOSSpeakersWhenRecording = false;  // "Force IOS Speakers When Recording"
    int32_t deferSystemGesturesMode = 0;  // screen edges, bits 1, 2, 4, 8
    bool hideHomeButton = false;
    bool submitAnalytics = false;
    bool usePlayerLog = false;
    bool bakeCollisionMeshes = false;
    bool forceSingleInstance = false;
    bool resizableWindow = false;
    bool useMacAppStoreValidation = false;
    core::string macAppStoreCategory;
    bool gpuSkinning = false;
    bool graphicsJobs = false;
    bool xboxPIXTextureCapture = false;
    bool xboxEnableAvatar = false;
    bool xboxEnableKinect = false;
    bool xboxEnableKinectAutoTracking = false;
    bool xboxEnableFitness = false;
    bool visibleInBackground = false;
    bool allowFullscreenSwitch = false;
    int32_t graphicsJobMode = 0;
    int32_t fullscreenMode = 0;
    uint32_t xboxSpeechDB = 0;
    bool xboxEnableHeadOrientation = false;
    bool xboxEnableGuest = false;
    bool xboxEnablePIXSampling = false;
    bool metalFramebufferOnly = false;
    bool n3dsDisableStereoscopicView = false;
    bool n3dsEnableSharedListOpt = false;
    bool n3dsEnableVSync = false;
    int32_t xboxOneResolution = 0;
    int32_t xboxOneSResolution = 0;
    int32_t xboxOneXResolution = 0;
    int32_t xboxOneCodeLoggingLevel = 0;
    int32_t xboxOneLoggingLevel = 0;
    bool xboxOneDisableEsram = false;
    uint32_t xboxOnePresentImmediateThreshold = 0;  // at most 100
    int32_t switchQueueCommandMemory = 0;
    int32_t videoMemoryForVertexBuffers = 0;
    int32_t psp2PowerMode = 0;
    bool psp2AcquireBGM = false;
    bool vulkanEnableSetSRGBWrite = false;
    bool vulkanUseSWCommandBuffers = false;
    AspectRatios m_SupportedAspectRatios;
    core::string bundleVersion;  // the application's version text
    dynamic_array<SettingsObjectReference> preloadedAssets;  // kept loaded for the whole run
    int32_t metroInputSource = 0;
    bool wsaTransparentSwapchain = false;
    bool m_HolographicPauseOnTrackingLoss = false;
    bool xboxOneDisableKinectGpuReservation = false;
    bool xboxOneEnable7thCore = false;
    bool isWsaHolographicRemotingEnabled = false;
    VRSettings vrSettings;
    bool protectGraphicsMemory = false;
    bool useHDRDisplay = false;
    dynamic_array<int32_t> m_ColorGamuts;
    int32_t targetPixelDensity = 0;     // DPI of fixed-DPI scaling, 30 to 1000
    int32_t resolutionScalingMode = 0;  // 1 fixed DPI
    int32_t androidSupportedAspectRatio = 0;
    float androidMaxAspectRatio = 0.0f;
    core::string cloudProjectId;
    core::string projectName;
    core::string organizationId;
    bool cloudEnabled = false;
    bool enableNativePlatformBackendsForNewInputSystem = false;
    bool disableOldInputManagerSupport = false;  // the shell skips the classic motion sensors

    // Read only through a stored type tree, right after m_MTRendering; kept
    // and never written or used.
    bool mobileMTRenderingBaked = false;

    // The fields in their stored order (PlayerSettingsTransfer.h).
    template<typename TransferFunction>
    void TransferFields(TransferFunction& transfer);
};

class PlayerSettings : public GlobalGameManager
{
public:
    static constexpr int32_t kSerializedVersion = 15;
    static constexpr int32_t kStackTraceTypeCount = 6;

    PlayerSettings(MemLabelId label, ObjectCreationMode mode);
    ~PlayerSettings() override;
    const NativeTypeRecord* GetType() const override { return TypeOf<PlayerSettings>(); }

    // Every default: orientation 4, target device 2, accelerometer 60 Hz,
    // 1024 x 768 (960 x 600 on the web), six stack-trace kinds of 1, bundle
    // version "1.0", category "public.app-category.games", one colour gamut
    // 0, no preloaded assets, ...
    void Reset() override;
    // Nothing beyond what Reset gives.
    void ResetToDefaults() override {}
    // Repairs loaded values: colour space clamped to 0..1, target pixel
    // density to 30..1000, the stack-trace kinds made six (new ones 1), the
    // present threshold limited to 100.
    void CheckConsistency() override;
    // Modes 1 and 2 set the default cursor (through the cursor hook); every
    // mode then hands the six stack-trace kinds to the log system in
    // log-type order. A stored kind the log system does not know leaves that
    // type's kind as it is.
    void PostLoadSetup(int32_t mode) override;

    const PlayerSettingsData& GetData() const { return m_Data; }
    PlayerSettingsData& GetDataForEditing() { return m_Data; }

    int32_t GetDesiredColorSpace() const { return m_Data.m_ActiveColorSpace; }
    // Orientations 0 to 3 (portrait, portrait upside down, landscape right,
    // landscape left): whether automatic rotation may choose it. Any other
    // value logs "orientation out of range" and answers false.
    bool IsOrientationAllowed(int32_t orientation) const;

    template<typename TransferFunction>
    void Transfer(TransferFunction& transfer);
    NUVEX_DECLARE_TRANSFER_ENTRIES

private:
    // Both read backends read into a copy, so that data whose counts run
    // past its end leaves the settings as they were.
    template<typename ReadTransfer>
    void ReadChecked(ReadTransfer& transfer);

    PlayerSettingsData m_Data;
};

// The manager of slot 0, or null (also when the slot holds another class).
PlayerSettings* GetPlayerSettingsPtr();
// The same slot; callers know the settings are loaded.
PlayerSettings& GetPlayerSettings();
// True when the settings exist and runInBackground is set.
bool IsPlayerSettingsRunInBackground();

// Sets the default cursor: the texture's instance ID (0 none) and the
// hotspot. Installed by the cursor code, which applies it only when a
// graphics device exists; without a hook nothing happens.
using PlayerSettingsCursorHook = void (*)(int32_t textureInstanceID, const Vector2f& hotspot);
void SetPlayerSettingsCursorHook(PlayerSettingsCursorHook hook);

// Registers "PlayerSettings" (persistent type ID 129, module "Core") under
// GlobalGameManager. Its class initialisation records the field renames of
// older data and answers the colour-space query (GetActiveColorSpace); its
// post-initialisation sets the default cursor when the settings exist.
void RegisterPlayerSettingsClass();
