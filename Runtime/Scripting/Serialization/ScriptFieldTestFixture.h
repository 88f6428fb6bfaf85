#pragma once
// The fixture of the script-field tests: the tables installed, the log
// captured, peers released afterwards.
#include <gtest/gtest.h>
#include "Runtime/Scripting/Serialization/ScriptFieldTestClasses.h"

namespace ScriptFieldTest
{
class ScriptFieldFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InstallScriptFieldTables();
        CaptureLog(true);
    }
    void TearDown() override
    {
        CaptureLog(false);
        UninstallScriptFieldTables();
        ReleasePeers();
    }
    static size_t CountLogged(const char* prefix)
    {
        size_t count = 0;
        for (const LoggedEntry& entry : Logged())
            if (entry.message.rfind(prefix, 0) == 0)
                ++count;
        return count;
    }
};
}  // namespace ScriptFieldTest
