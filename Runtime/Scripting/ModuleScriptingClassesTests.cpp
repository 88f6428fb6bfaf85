#include <gtest/gtest.h>
#include "Runtime/Scripting/ModuleScriptingClasses.h"
#include "Runtime/Scripting/ScriptApiTestClasses.h"

namespace
{
using ScriptApiTest::LogCapture;
}  // namespace

TEST(ModuleScriptingClasses, WebRequestTableReportsOnlyItsRequiredMethods)
{
    ReleaseNuvexWebRequestScriptingClasses();
    LogCapture log;
    NuvexWebRequestScriptingClasses* table = GetNuvexWebRequestScriptingClasses();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->downloadHandler_ReceiveData, nullptr);
    EXPECT_EQ(table->downloadHandler_GetProgress, nullptr);
    EXPECT_EQ(table->downloadHandler_CompleteContent, nullptr);
    EXPECT_EQ(table->downloadHandler_ReceiveContentLength, nullptr);
    const std::vector<std::string> expected = {
        "Unable to find method ValidateCertificateNative in [NuvexEngine.NuvexWebRequestModule.dll]NuvexEngine.Networking.CertificateHandler",
        "Unable to find method RedirectTo in [NuvexEngine.NuvexWebRequestModule.dll]NuvexEngineInternal.WebRequestUtils",
    };
    EXPECT_EQ(log.Messages(), expected) << "the four DownloadHandler methods and the operation class are optional";
    ReleaseNuvexWebRequestScriptingClasses();
}

TEST(ModuleScriptingClasses, UITableReportsTheMethodMissingFromCanvas)
{
    ReleaseUIScriptingClasses();
    LogCapture log;
    EXPECT_EQ(GetUIScriptingClasses()->canvas_SendWillRenderCanvases, nullptr);
    EXPECT_EQ(log.Messages(),
              std::vector<std::string>{"Unable to find method SendWillRenderCanvases in [NuvexEngine.UIModule.dll]NuvexEngine.Canvas"});
    ReleaseUIScriptingClasses();
}

TEST(ModuleScriptingClasses, TablesResolveInTheirOwnAssembly)
{
    LogCapture log;
    EXPECT_NE(GetAudioScriptingClasses()->audioSettings_InvokeOnAudioSourcePlay, nullptr);
    EXPECT_NE(GetIMGUIScriptingClasses()->guiUtility_BeginGUI, nullptr);
    EXPECT_NE(GetNuvexAnalyticsScriptingClasses()->analyticsSessionInfo_CallSessionStateChanged, nullptr);
    EXPECT_EQ(GetNuvexAnalyticsScriptingClasses()->analyticsSessionInfo, ScriptingClassOf<ScriptApiTest::Analytics::AnalyticsSessionInfo>());
    EXPECT_EQ(GetXRScriptingClasses()->trackingState, ScriptingClassOf<ScriptApiTest::XR::TrackingState>());
    EXPECT_NE(GetXRScriptingClasses()->xrPlaneSubsystem_InvokePlaneAddedEvent, nullptr);
    // The core module's Object is not a class of the XR module's assembly.
    EXPECT_EQ(ScriptingClassFromName("NuvexEngine.XRModule.dll", "NuvexEngine", "Object"), nullptr);
}

TEST(ModuleScriptingClasses, EachGetterKeepsItsTableUntilReleased)
{
    LogCapture log;
    XRScriptingClasses* xr = GetXRScriptingClasses();
    TilemapScriptingClasses* tilemap = GetTilemapScriptingClasses();
    EXPECT_EQ(GetXRScriptingClasses(), xr);
    EXPECT_EQ(GetTilemapScriptingClasses(), tilemap);
    ReleaseTilemapScriptingClasses();
    EXPECT_EQ(GetXRScriptingClasses(), xr) << "releasing one table leaves the others";
    EXPECT_NE(GetTilemapScriptingClasses(), nullptr);
}
