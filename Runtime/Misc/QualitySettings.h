#pragma once
// The project's quality levels and the current one (the global manager of
// slot 11). Start-up loads it from the global managers file; surfaces read
// the current level's anti-aliasing and fixed-DPI scaling factor, uploads
// its asynchronous-upload limits, and every finished scene load re-applies
// the level. Main thread.
//
// Serialized form: QualitySettingsTransfer.h (version 5; a level version 2).
#include <cstdint>
#include "Runtime/BaseClasses/GameManager.h"
#include "Runtime/Math/Vector3.h"
#include "Runtime/Utilities/CoreString.h"
#include "Runtime/Utilities/DynamicArray.h"

// One quality level; the defaults are those of "Very Low".
struct QualitySetting
{
    core::string name = "Very Low";
    int32_t pixelLightCount = 0;
    int32_t shadows = 0;
    int32_t shadowResolution = 0;
    int32_t shadowProjection = 1;
    int32_t shadowCascades = 1;
    float shadowDistance = 15.0f;
    float shadowNearPlaneOffset = 3.0f;
    float shadowCascade2Split = 0.33333334f;
    Vector3f shadowCascade4Split{0.06666667f, 0.2f, 0.46666667f};
    int32_t shadowmaskMode = 0;
    int32_t blendWeights = 1;
    int32_t textureQuality = 1;
    int32_t anisotropicTextures = 0;
    int32_t antiAliasing = 0;
    int32_t vSyncCount = 0;
    bool softParticles = false;
    bool softVegetation = false;
    bool realtimeReflectionProbes = false;
    bool billboardsFaceCameraPosition = false;
    float lodBias = 0.3f;
    int32_t maximumLODLevel = 0;
    int32_t particleRaycastBudget = 4;
    bool streamingMipmapsActive = false;
    bool streamingMipmapsAddAllCameras = true;
    float streamingMipmapsMemoryBudget = 512.0f;
    int32_t streamingMipmapsRenderersPerFrame = 512;
    int32_t streamingMipmapsMaxLevelReduction = 2;
    int32_t streamingMipmapsMaxFileIORequests = 1024;
    int32_t asyncUploadTimeSlice = 2;
    int32_t asyncUploadBufferSize = 4;
    float resolutionScalingFixedDPIFactor = 1.0f;

    static const char* GetTypeString() { return "QualitySetting"; }
    template<typename TransferFunction>
    void Transfer(TransferFunction& transfer);
};

class QualitySettings : public GlobalGameManager
{
public:
    static constexpr int32_t kSerializedVersion = 5;
    static constexpr int32_t kLevelSerializedVersion = 2;
    static constexpr int32_t kDefaultLevelCount = 6;

    QualitySettings(MemLabelId label, ObjectCreationMode mode);
    ~QualitySettings() override;
    const NativeTypeRecord* GetType() const override { return TypeOf<QualitySettings>(); }
    bool HasNoObjectReferences() const override { return true; }

    // The six default levels ("Very Low" to "Ultra"), "Ultra" current.
    void Reset() override;
    // Repairs loaded values: an empty list gets the default "High" level,
    // every level's values are brought into their ranges, the current index
    // into the list.
    void CheckConsistency() override;
    // The current level brought into the list, then applied.
    void PostLoadSetup(int32_t mode) override;

    // The default level of that index (0 "Very Low" to 5 "Ultra").
    static QualitySetting MakeDefaultLevel(int32_t index);

    int32_t GetLevelCount() const { return static_cast<int32_t>(m_QualitySettings.size()); }
    int32_t GetCurrentIndex() const { return m_CurrentQuality; }
    // The current level; the list is never empty once consistent.
    const QualitySetting& GetCurrentLevel() const;
    const dynamic_array<QualitySetting>& GetLevels() const { return m_QualitySettings; }
    dynamic_array<QualitySetting>& GetLevelsForEditing() { return m_QualitySettings; }
    int32_t GetStrippedMaximumLODLevel() const { return m_StrippedMaximumLODLevel; }

    // Re-applies the current level (`previous` -1: no earlier level). The
    // texture, LOD and streaming systems it feeds are not part of this
    // player yet, so applying only makes the index valid; readers take the
    // other values from the current level.
    void ApplySettings(int32_t previous, bool applyExpensiveChanges);

    template<typename TransferFunction>
    void Transfer(TransferFunction& transfer);
    NUVEX_DECLARE_TRANSFER_ENTRIES

private:
    // Both read backends read into a copy, so that data whose counts run
    // past its end leaves the settings as they were.
    template<typename ReadTransfer>
    void ReadChecked(ReadTransfer& transfer);
    void ClampCurrentIndex();

    dynamic_array<QualitySetting> m_QualitySettings;
    int32_t m_StrippedMaximumLODLevel = 0;
    int32_t m_CurrentQuality = 0;
};

// The manager of slot 11, or null (also when the slot holds another class).
QualitySettings* GetQualitySettingsPtr();

// Registers "QualitySettings" (persistent type ID 47, module "Core") under
// GlobalGameManager.
void RegisterQualitySettingsClass();
