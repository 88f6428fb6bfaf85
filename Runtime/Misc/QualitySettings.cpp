#include "Runtime/Misc/QualitySettings.h"

#include <algorithm>
#include "Runtime/BaseClasses/ManagerContext.h"
#include "Runtime/BaseClasses/NativeTypeRegistry.h"
#include "Runtime/Logging/LogAssert.h"
#include "Runtime/Misc/QualitySettingsTransfer.h"
#include "Runtime/Serialize/TransferEntries.h"

namespace
{
constexpr int32_t kQualityDefaultHighLevel = 3;
constexpr int32_t kQualityDefaultCurrentLevel = 5;
constexpr float kQualityMinimumLODBias = 0.01f;
constexpr float kQualityMaximumStreamingBudget = 4096.0f;

// 0, 2, 4 or 8 samples: the count rounded down to one of them.
int32_t QualityValidAntiAliasing(int32_t samples)
{
    if (samples <= 1)
        return 0;
    if (samples <= 3)
        return 2;
    if (samples <= 7)
        return 4;
    return 8;
}

// 1, 2 or 4 (3 becomes 2).
int32_t QualityPowerOfTwoUpToFour(int32_t value)
{
    value = std::clamp(value, 1, 4);
    return value == 3 ? 2 : value;
}

void QualityMakeConsistent(QualitySetting& level)
{
    level.pixelLightCount = std::max(0, level.pixelLightCount);
    level.shadows = std::clamp(level.shadows, 0, 2);
    level.shadowResolution = std::clamp(level.shadowResolution, 0, 3);
    level.shadowProjection = std::clamp(level.shadowProjection, 0, 1);
    level.shadowCascades = QualityPowerOfTwoUpToFour(level.shadowCascades);
    level.antiAliasing = QualityValidAntiAliasing(level.antiAliasing);
    level.shadowDistance = std::max(0.0f, level.shadowDistance);
    level.shadowNearPlaneOffset = std::max(0.0f, level.shadowNearPlaneOffset);
    level.blendWeights = QualityPowerOfTwoUpToFour(level.blendWeights);
    level.textureQuality = std::clamp(level.textureQuality, 0, 10);
    level.anisotropicTextures = std::clamp(level.anisotropicTextures, 0, 2);
    level.vSyncCount = std::clamp(level.vSyncCount, 0, 4);
    // Also catches NaN, which no comparison passes.
    if (!(level.lodBias > kQualityMinimumLODBias))
        level.lodBias = kQualityMinimumLODBias;
    level.maximumLODLevel = std::clamp(level.maximumLODLevel, 0, 7);
    if (!(level.streamingMipmapsMemoryBudget >= 0.0f))
        level.streamingMipmapsMemoryBudget = 0.0f;
    level.streamingMipmapsMemoryBudget = std::min(level.streamingMipmapsMemoryBudget, kQualityMaximumStreamingBudget);
    level.streamingMipmapsRenderersPerFrame = std::max(1, level.streamingMipmapsRenderersPerFrame);
    level.streamingMipmapsMaxLevelReduction = std::clamp(level.streamingMipmapsMaxLevelReduction, 1, 7);
    level.streamingMipmapsMaxFileIORequests = std::max(1, level.streamingMipmapsMaxFileIORequests);
}
} // namespace

QualitySettings::QualitySettings(MemLabelId label, ObjectCreationMode mode)
    : GlobalGameManager(label, mode), m_QualitySettings(kMemManager)
{
}

QualitySettings::~QualitySettings() = default;

QualitySetting QualitySettings::MakeDefaultLevel(int32_t index)
{
    QualitySetting level;
    switch (index)
    {
    case 1:
        level.name = "Low";
        level.shadowDistance = 20.0f;
        level.blendWeights = 2;
        level.textureQuality = 0;
        level.lodBias = 0.4f;
        level.particleRaycastBudget = 16;
        break;
    case 2:
        level.name = "Medium";
        level.pixelLightCount = 1;
        level.shadows = 1;
        level.shadowDistance = 20.0f;
        level.blendWeights = 2;
        level.textureQuality = 0;
        level.anisotropicTextures = 1;
        level.vSyncCount = 1;
        level.lodBias = 0.7f;
        level.particleRaycastBudget = 64;
        break;
    case 3:
        level.name = "High";
        level.pixelLightCount = 2;
        level.shadows = 2;
        level.shadowResolution = 1;
        level.shadowCascades = 2;
        level.shadowDistance = 40.0f;
        level.shadowmaskMode = 1;
        level.blendWeights = 2;
        level.textureQuality = 0;
        level.anisotropicTextures = 1;
        level.vSyncCount = 1;
        level.softVegetation = true;
        level.realtimeReflectionProbes = true;
        level.billboardsFaceCameraPosition = true;
        level.lodBias = 1.0f;
        level.particleRaycastBudget = 256;
        break;
    case 4:
    case 5:
    {
        const bool ultra = index == 5;
        level.name = ultra ? "Ultra" : "Very High";
        level.pixelLightCount = ultra ? 4 : 3;
        level.shadows = 2;
        level.shadowResolution = 2;
        level.shadowCascades = ultra ? 4 : 2;
        level.shadowDistance = ultra ? 150.0f : 70.0f;
        level.shadowmaskMode = 1;
        level.blendWeights = 4;
        level.textureQuality = 0;
        level.anisotropicTextures = 2;
        level.antiAliasing = 2;
        level.vSyncCount = 1;
        level.softParticles = true;
        level.softVegetation = true;
        level.realtimeReflectionProbes = true;
        level.billboardsFaceCameraPosition = true;
        level.lodBias = ultra ? 2.0f : 1.5f;
        level.particleRaycastBudget = ultra ? 4096 : 1024;
        break;
    }
    default:
        break;
    }
    return level;
}

void QualitySettings::Reset()
{
    GlobalGameManager::Reset();
    m_QualitySettings.clear();
    for (int32_t i = 0; i < kDefaultLevelCount; ++i)
        m_QualitySettings.push_back(MakeDefaultLevel(i));
    m_CurrentQuality = kQualityDefaultCurrentLevel;
}

void QualitySettings::ClampCurrentIndex()
{
    m_CurrentQuality = std::clamp(m_CurrentQuality, 0, std::max(0, GetLevelCount() - 1));
}

void QualitySettings::CheckConsistency()
{
    GlobalGameManager::CheckConsistency();
    if (m_QualitySettings.empty())
        m_QualitySettings.push_back(MakeDefaultLevel(kQualityDefaultHighLevel));
    for (QualitySetting& level : m_QualitySettings)
        QualityMakeConsistent(level);
    ClampCurrentIndex();
}

void QualitySettings::PostLoadSetup(int32_t mode)
{
    GlobalGameManager::PostLoadSetup(mode);
    ClampCurrentIndex();
    ApplySettings(-1, false);
}

const QualitySetting& QualitySettings::GetCurrentLevel() const
{
    static const QualitySetting s_NoLevels;
    if (m_QualitySettings.empty())
        return s_NoLevels;
    return m_QualitySettings[static_cast<size_t>(std::clamp(m_CurrentQuality, 0, GetLevelCount() - 1))];
}

void QualitySettings::ApplySettings(int32_t previous, bool applyExpensiveChanges)
{
    (void)previous;
    (void)applyExpensiveChanges;
    ClampCurrentIndex();
}

template<typename ReadTransfer>
void QualitySettings::ReadChecked(ReadTransfer& transfer)
{
    // A type-tree read leaves fields the data lacks as they are, so the copy
    // starts from the current values.
    dynamic_array<QualitySetting> levels = m_QualitySettings;
    int32_t current = m_CurrentQuality;
    int32_t stripped = m_StrippedMaximumLODLevel;
    const bool alreadyPastEnd = transfer.DidReadPastEnd();
    GlobalGameManager::Transfer(transfer);
    transfer.SetVersion(kSerializedVersion);
    transfer.Transfer(current, "m_CurrentQuality");
    transfer.Transfer(levels, "m_QualitySettings");
    transfer.Align();
    transfer.Transfer(stripped, "m_StrippedMaximumLODLevel");
    if (!alreadyPastEnd && transfer.DidReadPastEnd())
    {
        DebugStringToFile("QualitySettings: its serialized data is corrupt (a count runs past the end of the data); the "
                          "settings keep their previous values.",
                          kLogModeError, GetInstanceID());
        return;
    }
    m_QualitySettings = std::move(levels);
    m_CurrentQuality = current;
    m_StrippedMaximumLODLevel = stripped;
}

void QualitySettings::VirtualTransfer(SequentialWriteTransfer& transfer)
{
    Transfer(transfer);
}

void QualitySettings::VirtualTransfer(SequentialReadTransfer& transfer)
{
    ReadChecked(transfer);
}

void QualitySettings::VirtualTransfer(PPtrRemapTransfer& transfer)
{
    Transfer(transfer);
}

void QualitySettings::VirtualTransfer(TypeTreeBuildTransfer& transfer)
{
    Transfer(transfer);
}

void QualitySettings::VirtualTransfer(TypeTreeReadTransfer& transfer)
{
    ReadChecked(transfer);
}

QualitySettings* GetQualitySettingsPtr()
{
    Object* manager = GetManagerBySlot(kQualitySettingsSlot);
    if (manager == nullptr || !manager->Is<QualitySettings>())
        return nullptr;
    return static_cast<QualitySettings*>(manager);
}

void RegisterQualitySettingsClass()
{
    RegisterNativeClass<QualitySettings, GlobalGameManager>({"QualitySettings", "", "Core", 47});
}
