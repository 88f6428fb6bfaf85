#include <gtest/gtest.h>
#include <cstring>
#include <string>
#include <vector>
#include "Runtime/BaseClasses/ManagerContext.h"
#include "Runtime/BaseClasses/NativeTypeRegistry.h"
#include "Runtime/BaseClasses/ObjectModelForTests.h"
#include "Runtime/Misc/GraphicsSettings.h"
#include "Runtime/Misc/QualitySettings.h"
#include "Runtime/Serialize/GenerateTypeTree.h"
#include "Runtime/Serialize/TransferTestHelpers.h"
#include "Runtime/Serialize/TypeTree.h"

namespace
{
class QualitySettingsTest : public objecttests::ObjectModelTest
{
protected:
    void SetUp() override
    {
        ObjectModelTest::SetUp();
        m_Settings = Make<QualitySettings>();
        m_Settings->Reset();
        SetManagerBySlot(kQualitySettingsSlot, m_Settings);
    }
    void RegisterTypes() override
    {
        RegisterQualitySettingsClass();
        RegisterGraphicsSettingsClass();
    }

    QualitySettings* m_Settings = nullptr;
};

TEST_F(QualitySettingsTest, BothAreTheCoreManagersOfTheirSlots)
{
    const struct
    {
        const char* name;
        const NativeTypeRecord* type;
        int32_t persistentTypeID;
    } cases[] = {{"QualitySettings", TypeOf<QualitySettings>(), 47}, {"GraphicsSettings", TypeOf<GraphicsSettings>(), 30}};
    for (const auto& c : cases)
    {
        const NativeTypeRecord* type = FindTypeByName(c.name);
        ASSERT_EQ(type, c.type) << c.name;
        EXPECT_EQ(type->persistentTypeID, c.persistentTypeID) << c.name;
        EXPECT_TRUE(type->IsDerivedFrom(TypeOf<GlobalGameManager>())) << c.name;
    }
    EXPECT_EQ(GetQualitySettingsPtr(), m_Settings);
    EXPECT_EQ(GetGraphicsSettingsPtr(), nullptr);
    GraphicsSettings* graphics = Make<GraphicsSettings>();
    SetManagerBySlot(kGraphicsSettingsSlot, graphics);
    EXPECT_EQ(GetGraphicsSettingsPtr(), graphics);
    SetManagerBySlot(kQualitySettingsSlot, Make<GraphicsSettings>());
    EXPECT_EQ(GetQualitySettingsPtr(), nullptr) << "another class in the slot is no quality settings";
}

TEST_F(QualitySettingsTest, ResetGivesSixLevelsWithUltraCurrent)
{
    const char* const names[] = {"Very Low", "Low", "Medium", "High", "Very High", "Ultra"};
    const int32_t antiAliasing[] = {0, 0, 0, 0, 2, 2};
    const float lodBias[] = {0.3f, 0.4f, 0.7f, 1.0f, 1.5f, 2.0f};
    const int32_t budgets[] = {4, 16, 64, 256, 1024, 4096};
    ASSERT_EQ(m_Settings->GetLevelCount(), 6);
    for (int32_t i = 0; i < 6; ++i)
    {
        const QualitySetting& level = m_Settings->GetLevels()[i];
        EXPECT_EQ(level.name, core::string(names[i]));
        EXPECT_EQ(level.antiAliasing, antiAliasing[i]) << names[i];
        EXPECT_EQ(level.lodBias, lodBias[i]) << names[i];
        EXPECT_EQ(level.particleRaycastBudget, budgets[i]) << names[i];
        EXPECT_EQ(level.resolutionScalingFixedDPIFactor, 1.0f) << names[i];
        EXPECT_EQ(level.asyncUploadBufferSize, 4) << names[i];
    }
    EXPECT_EQ(m_Settings->GetLevels()[0].textureQuality, 1) << "Very Low skips the top mip";
    EXPECT_EQ(m_Settings->GetLevels()[5].shadowCascades, 4);
    EXPECT_EQ(m_Settings->GetCurrentIndex(), 5);
    EXPECT_EQ(m_Settings->GetCurrentLevel().name, core::string("Ultra"));
}

TEST_F(QualitySettingsTest, CheckConsistencyBringsEveryValueIntoItsRange)
{
    QualitySetting& level = m_Settings->GetLevelsForEditing()[0];
    level.pixelLightCount = -2;
    level.shadows = 5;
    level.shadowCascades = 3;
    level.antiAliasing = 5;
    level.shadowDistance = -1.0f;
    level.blendWeights = 9;
    level.textureQuality = 11;
    level.vSyncCount = -1;
    level.lodBias = 0.0f;
    level.maximumLODLevel = 8;
    level.streamingMipmapsMemoryBudget = 5000.0f;
    level.streamingMipmapsRenderersPerFrame = 0;
    level.streamingMipmapsMaxLevelReduction = 0;
    m_Settings->GetLevelsForEditing()[1].antiAliasing = 3;
    m_Settings->GetLevelsForEditing()[2].antiAliasing = 100;
    m_Settings->GetLevelsForEditing()[3].antiAliasing = 1;
    m_Settings->CheckConsistency();
    const QualitySetting& fixed = m_Settings->GetLevels()[0];
    EXPECT_EQ(fixed.pixelLightCount, 0);
    EXPECT_EQ(fixed.shadows, 2);
    EXPECT_EQ(fixed.shadowCascades, 2) << "3 cascades become 2";
    EXPECT_EQ(fixed.antiAliasing, 4);
    EXPECT_EQ(fixed.shadowDistance, 0.0f);
    EXPECT_EQ(fixed.blendWeights, 4);
    EXPECT_EQ(fixed.textureQuality, 10);
    EXPECT_EQ(fixed.vSyncCount, 0);
    EXPECT_EQ(fixed.lodBias, 0.01f);
    EXPECT_EQ(fixed.maximumLODLevel, 7);
    EXPECT_EQ(fixed.streamingMipmapsMemoryBudget, 4096.0f);
    EXPECT_EQ(fixed.streamingMipmapsRenderersPerFrame, 1);
    EXPECT_EQ(fixed.streamingMipmapsMaxLevelReduction, 1);
    EXPECT_EQ(m_Settings->GetLevels()[1].antiAliasing, 2);
    EXPECT_EQ(m_Settings->GetLevels()[2].antiAliasing, 8);
    EXPECT_EQ(m_Settings->GetLevels()[3].antiAliasing, 0);

    m_Settings->GetLevelsForEditing().clear();
    m_Settings->CheckConsistency();
    ASSERT_EQ(m_Settings->GetLevelCount(), 1) << "an empty list gets the default High level";
    EXPECT_EQ(m_Settings->GetLevels()[0].name, core::string("High"));
    EXPECT_EQ(m_Settings->GetCurrentIndex(), 0) << "the current index follows the list";
}

TEST_F(QualitySettingsTest, ApplyingAndLoadingKeepTheCurrentIndexInsideTheList)
{
    m_Settings->GetLevelsForEditing().resize_initialized(3);
    m_Settings->PostLoadSetup(0);
    EXPECT_EQ(m_Settings->GetCurrentIndex(), 2);
    m_Settings->GetLevelsForEditing().resize_initialized(1);
    m_Settings->ApplySettings(-1, false);
    EXPECT_EQ(m_Settings->GetCurrentIndex(), 0);
}

TEST_F(QualitySettingsTest, ALevelRecordTakesItsNameAnd116Bytes)
{
    QualitySettings* one = Make<QualitySettings>();
    one->GetLevelsForEditing().push_back(QualitySettings::MakeDefaultLevel(4));
    const std::vector<uint8_t> bytes = transfertests::WriteObjectBytes(*one, 0);
    // m_CurrentQuality, the count, the name ("Very High": 4 + 9 + 3 padding),
    // the record, m_StrippedMaximumLODLevel.
    EXPECT_EQ(bytes.size(), 4u + 4u + 16u + 116u + 4u);
    int32_t word = 0;
    std::memcpy(&word, bytes.data() + 4, 4);
    EXPECT_EQ(word, 1) << "the level count";
    std::memcpy(&word, bytes.data() + 8, 4);
    EXPECT_EQ(word, 9) << "the name's length";
    // antiAliasing is the 16th word after the name, vSyncCount follows the
    // four bools.
    std::memcpy(&word, bytes.data() + 24 + 4 * 15, 4);
    EXPECT_EQ(word, 2) << "antiAliasing";
    std::memcpy(&word, bytes.data() + 24 + 4 * 17, 4);
    EXPECT_EQ(word, 1) << "vSyncCount after the four bools";
}

TEST_F(QualitySettingsTest, RoundTripsThroughEveryBackend)
{
    QualitySetting& level = m_Settings->GetLevelsForEditing()[2];
    level.name = "Stadium";
    level.antiAliasing = 4;
    level.shadowCascade4Split = Vector3f(0.1f, 0.3f, 0.6f);
    level.streamingMipmapsActive = true;
    level.resolutionScalingFixedDPIFactor = 0.75f;
    level.particleRaycastBudget = 99;
    QualitySettings* viaTree = Make<QualitySettings>();
    transfertests::ExpectTransferRoundTrip(*m_Settings, *Make<QualitySettings>(), *viaTree);
    ASSERT_EQ(viaTree->GetLevelCount(), 6);
    const QualitySetting& read = viaTree->GetLevels()[2];
    EXPECT_EQ(read.name, core::string("Stadium"));
    EXPECT_EQ(read.antiAliasing, 4);
    EXPECT_EQ(read.shadowCascade4Split.z, 0.6f);
    EXPECT_TRUE(read.streamingMipmapsActive);
    EXPECT_EQ(read.resolutionScalingFixedDPIFactor, 0.75f);
    EXPECT_EQ(read.particleRaycastBudget, 99);
    EXPECT_EQ(viaTree->GetCurrentIndex(), 5);

    GraphicsSettings* graphics = Make<GraphicsSettings>();
    transfertests::ExpectTransferRoundTrip(*graphics, *Make<GraphicsSettings>(), *Make<GraphicsSettings>());
}

TEST_F(QualitySettingsTest, ACountRunningPastTheDataLeavesTheSettingsAsTheyWere)
{
    QualitySettings* source = Make<QualitySettings>();
    source->Reset();
    source->GetLevelsForEditing()[0].name = "Replaced";
    const std::vector<uint8_t> bytes = transfertests::WriteObjectBytes(*source, 0);
    m_Settings->GetLevelsForEditing()[0].name = "Kept";
    for (int32_t stored : {0x7FFFFFF0, -5, static_cast<int32_t>(bytes.size())})
    {
        // The level count sits after m_CurrentQuality.
        std::vector<uint8_t> corrupt = bytes;
        std::memcpy(corrupt.data() + 4, &stored, 4);
        dynamic_array<uint8_t> data(kMemTempAlloc);
        data.assign(corrupt.data(), corrupt.data() + corrupt.size());
        m_Log.Clear();
        ReadObjectFromVector(*m_Settings, data, 0);
        EXPECT_EQ(m_Settings->GetLevels()[0].name, core::string("Kept")) << stored;
        EXPECT_EQ(m_Settings->GetLevelCount(), 6) << stored;
        EXPECT_EQ(m_Log.Count("QualitySettings: its serialized data is corrupt (a count runs past the end of the data); "
                              "the settings keep their previous values."),
                  1)
            << stored;
    }
    TypeTree tree;
    GenerateTypeTree(*source, tree, 0);
    std::vector<uint8_t> corrupt = bytes;
    const int32_t huge = 0x10000000;
    std::memcpy(corrupt.data() + 4, &huge, 4);
    EXPECT_FALSE(transfertests::ReadObjectBytesThroughTree(*m_Settings, tree, corrupt, 0));
    EXPECT_EQ(m_Settings->GetLevels()[0].name, core::string("Kept")) << "the type-tree read too";
}
} // namespace
