#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>
#include "Runtime/BaseClasses/GlobalCallbacks.h"
#include "Runtime/Misc/BuildSettings.h"
#include "Runtime/ScriptBindings/BindingTestFixture.h"
#include "Runtime/ScriptBindings/DebugLogBindings.h"

namespace
{
struct DebugLogSeen
{
    std::string message;
    std::string file;
    int32_t line;
    int32_t mode;
    int32_t instanceID;
    int32_t errorNum;
    std::string stackTrace;
};

std::vector<DebugLogSeen>& DebugLogSeenEntries()
{
    static std::vector<DebugLogSeen> s_Seen;
    return s_Seen;
}

void DebugLogRecord(const DebugLogEntry& entry, LogType, bool)
{
    DebugLogSeenEntries().push_back({entry.message, entry.file, entry.line, entry.mode, entry.instanceID, entry.errorNum,
                                     entry.stackTrace != nullptr ? entry.stackTrace : ""});
}

class DebugLogBindings : public bindingtests::BindingFixture
{
protected:
    void SetUp() override
    {
        BindingFixture::SetUp();
        DebugLogSeenEntries().clear();
        GetGlobalCallbacks().logMessage.Register(&DebugLogRecord);
    }
    void TearDown() override
    {
        GetGlobalCallbacks().logMessage.Unregister(&DebugLogRecord);
        BindingFixture::TearDown();
    }
};

TEST_F(DebugLogBindings, LogTypesMapToTheirModesWithTheScriptFlag)
{
    const struct
    {
        int32_t type;
        int32_t mode;
    } cases[] = {{0, 0x4100}, {1, 0x204000}, {2, 0x4200}, {3, 0x4400}, {4, 0x24000}, {5, 0x204000}, {7, 0x204000}, {-1, 0x204000}};
    for (const auto& c : cases)
        EXPECT_EQ(DebugLog_Bindings::LogTypeToMode(c.type), c.mode) << c.type;
}

TEST_F(DebugLogBindings, AScriptEntryCarriesItsFileLineModeAndTheContextOnTheMainThread)
{
    GameObject* pitcher = MakeGameObject("Pitcher");
    ScriptingObjectPtr context = Wrap(pitcher);
    DebugLog_Bindings::InternalLog(3, ScriptingStringNew("warming up"), context);
    DebugLog_Bindings::InternalLog(7, ScriptingStringNew("odd type"), nullptr);
    std::thread worker([context] { DebugLog_Bindings::InternalLog(2, ScriptingStringNew("from a worker"), context); });
    worker.join();

    const std::vector<DebugLogSeen>& seen = DebugLogSeenEntries();
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].message, "warming up");
    EXPECT_EQ(seen[0].file, "Runtime/Export/Debug.bindings");
    EXPECT_EQ(seen[0].line, 43);
    EXPECT_EQ(seen[0].mode, 0x4400);
    EXPECT_EQ(seen[0].errorNum, 0);
    EXPECT_EQ(seen[0].instanceID, pitcher->GetInstanceID());
    EXPECT_EQ(seen[1].mode, 0x204000);
    EXPECT_EQ(seen[1].instanceID, 0);
    EXPECT_EQ(seen[2].message, "from a worker");
    EXPECT_EQ(seen[2].instanceID, 0) << "the context is attached on the main thread only";
}

TEST_F(DebugLogBindings, ScriptExceptionsAreLoggedWithTheirContext)
{
    GameObject* batter = MakeGameObject("Batter");
    ScriptingExceptionPtr exception = ScriptingCreateInvalidOperationException("%s", "bat broke");
    DebugLog_Bindings::InternalLogException(exception, Wrap(batter));
    const std::vector<DebugLogSeen>& seen = DebugLogSeenEntries();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_NE(seen[0].message.find("bat broke"), std::string::npos);
    EXPECT_EQ(seen[0].instanceID, batter->GetInstanceID());
}

TEST_F(DebugLogBindings, TheDebugBuildFlagComesFromTheBuildSettings)
{
    BuildSettings* settings = GetBuildSettingsPtr();
    if (settings == nullptr)
    {
        EXPECT_FALSE(DebugLog_Bindings::GetIsDebugBuild());
        return;
    }
    const bool saved = settings->IsDebugBuild();
    for (bool flag : {false, true})
    {
        settings->GetDataForEditing().isDebugBuild = flag;
        EXPECT_EQ(DebugLog_Bindings::GetIsDebugBuild(), flag);
    }
    settings->GetDataForEditing().isDebugBuild = saved;
}

TEST_F(DebugLogBindings, TheNativesAreRegisteredUnderTheirManagedNames)
{
    for (const char* name : {"NuvexEngine.Debug::get_isDebugBuild", "NuvexEngine.DebugLogHandler::Internal_Log",
                             "NuvexEngine.DebugLogHandler::Internal_LogException"})
        EXPECT_NE(RuntimeResolveInternalCall(name), nullptr) << name;
}
} // namespace
