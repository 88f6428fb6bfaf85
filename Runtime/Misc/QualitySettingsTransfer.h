#pragma once
// The serialized form of QualitySettings, version 5: the GlobalGameManager
// part (no fields), then "m_CurrentQuality" ("int"), "m_QualitySettings"
// ("vector" of "QualitySetting": int32 count, then the records), alignment,
// "m_StrippedMaximumLODLevel" ("int").
//
// A "QualitySetting" record, version 2, in stream order: "name" (string),
// the ints "pixelLightCount", "shadows", "shadowResolution",
// "shadowProjection", "shadowCascades", the floats "shadowDistance",
// "shadowNearPlaneOffset", "shadowCascade2Split", "shadowCascade4Split"
// ("Vector3f": "x", "y", "z"), the ints "shadowmaskMode", "blendWeights",
// "textureQuality", "anisotropicTextures", "antiAliasing", the bools
// "softParticles", "softVegetation", "realtimeReflectionProbes",
// "billboardsFaceCameraPosition", alignment, "vSyncCount" (int), "lodBias"
// (float), "maximumLODLevel" (int), the bools "streamingMipmapsActive",
// "streamingMipmapsAddAllCameras", alignment, "streamingMipmapsMemoryBudget"
// (float), the ints "streamingMipmapsRenderersPerFrame",
// "streamingMipmapsMaxLevelReduction", "streamingMipmapsMaxFileIORequests",
// "particleRaycastBudget", "asyncUploadTimeSlice", "asyncUploadBufferSize",
// then "resolutionScalingFixedDPIFactor" (float): 116 bytes after the name.
// Remapping visits nothing: the class holds no references.
#include "Runtime/BaseClasses/ObjectTransfer.h"
#include "Runtime/Misc/QualitySettings.h"

struct QualitySettingVector3View
{
    Vector3f& value;

    static const char* GetTypeString() { return "Vector3f"; }
    template<typename TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(value.x, "x");
        transfer.Transfer(value.y, "y");
        transfer.Transfer(value.z, "z");
    }
};

template<typename TransferFunction>
void QualitySetting::Transfer(TransferFunction& transfer)
{
    transfer.SetVersion(QualitySettings::kLevelSerializedVersion);
    transfer.Transfer(name, "name");
    transfer.Transfer(pixelLightCount, "pixelLightCount");
    transfer.Transfer(shadows, "shadows");
    transfer.Transfer(shadowResolution, "shadowResolution");
    transfer.Transfer(shadowProjection, "shadowProjection");
    transfer.Transfer(shadowCascades, "shadowCascades");
    transfer.Transfer(shadowDistance, "shadowDistance");
    transfer.Transfer(shadowNearPlaneOffset, "shadowNearPlaneOffset");
    transfer.Transfer(shadowCascade2Split, "shadowCascade2Split");
    QualitySettingVector3View split4{shadowCascade4Split};
    transfer.Transfer(split4, "shadowCascade4Split");
    transfer.Transfer(shadowmaskMode, "shadowmaskMode");
    transfer.Transfer(blendWeights, "blendWeights");
    transfer.Transfer(textureQuality, "textureQuality");
    transfer.Transfer(anisotropicTextures, "anisotropicTextures");
    transfer.Transfer(antiAliasing, "antiAliasing");
    transfer.Transfer(softParticles, "softParticles");
    transfer.Transfer(softVegetation, "softVegetation");
    transfer.Transfer(realtimeReflectionProbes, "realtimeReflectionProbes");
    transfer.Transfer(billboardsFaceCameraPosition, "billboardsFaceCameraPosition");
    transfer.Align();
    transfer.Transfer(vSyncCount, "vSyncCount");
    transfer.Transfer(lodBias, "lodBias");
    transfer.Transfer(maximumLODLevel, "maximumLODLevel");
    transfer.Transfer(streamingMipmapsActive, "streamingMipmapsActive");
    transfer.Transfer(streamingMipmapsAddAllCameras, "streamingMipmapsAddAllCameras");
    transfer.Align();
    transfer.Transfer(streamingMipmapsMemoryBudget, "streamingMipmapsMemoryBudget");
    transfer.Transfer(streamingMipmapsRenderersPerFrame, "streamingMipmapsRenderersPerFrame");
    transfer.Transfer(streamingMipmapsMaxLevelReduction, "streamingMipmapsMaxLevelReduction");
    transfer.Transfer(streamingMipmapsMaxFileIORequests, "streamingMipmapsMaxFileIORequests");
    transfer.Transfer(particleRaycastBudget, "particleRaycastBudget");
    transfer.Transfer(asyncUploadTimeSlice, "asyncUploadTimeSlice");
    transfer.Transfer(asyncUploadBufferSize, "asyncUploadBufferSize");
    transfer.Transfer(resolutionScalingFixedDPIFactor, "resolutionScalingFixedDPIFactor");
    transfer.Align();
}

template<typename TransferFunction>
void QualitySettings::Transfer(TransferFunction& transfer)
{
    GlobalGameManager::Transfer(transfer);
    transfer.SetVersion(kSerializedVersion);
    if (transfer.IsRemapPPtrTransfer())
        return;
    transfer.Transfer(m_CurrentQuality, "m_CurrentQuality");
    transfer.Transfer(m_QualitySettings, "m_QualitySettings");
    transfer.Align();
    transfer.Transfer(m_StrippedMaximumLODLevel, "m_StrippedMaximumLODLevel");
}
