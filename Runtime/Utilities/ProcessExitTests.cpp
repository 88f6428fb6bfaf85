#include <gtest/gtest.h>
#include "Runtime/Utilities/ProcessExit.h"

namespace
{
int32_t s_ProcessExitSeen = -1;
void ProcessExitRecord(int32_t status)
{
    s_ProcessExitSeen = status;
}
} // namespace

TEST(ProcessExit, AnInstalledFunctionReceivesTheStatusAndTheCallerCarriesOn)
{
    s_ProcessExitSeen = -1;
    const EngineExitFunction previous = SetEngineExitFunction(&ProcessExitRecord);
    EXPECT_EQ(previous, nullptr);
    ExitEngineProcess(1);
    EXPECT_EQ(s_ProcessExitSeen, 1);
    EXPECT_EQ(SetEngineExitFunction(previous), &ProcessExitRecord);
}
