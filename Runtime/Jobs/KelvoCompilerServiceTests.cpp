#include "Runtime/Jobs/KelvoCompilerService.h"
#include "Runtime/Jobs/CompiledJobRecovery.h"
#include "Runtime/Scripting/ScriptingApi.h"
#include "Runtime/Utilities/RuntimeStatic.h"
#include <gtest/gtest.h>

namespace
{
void NativeA() {}
void NativeB() {}

const void* Address(void (*function)())
{
    return reinterpret_cast<const void*>(function);
}

// Each test makes the process-wide service the way engine start-up does and
// destroys it again.
class KelvoCompilerServiceTest : public ::testing::Test
{
protected:
    void SetUp() override { gKelvoCompilerService.Create(); }
    void TearDown() override { gKelvoCompilerService.Destroy(); }
};
}

TEST_F(KelvoCompilerServiceTest, HolderNamesTheService)
{
    EXPECT_STREQ("Managers", gKelvoCompilerService.GetAreaName());
    EXPECT_STREQ("KelvoCompilerService", gKelvoCompilerService.GetObjectName());
    EXPECT_TRUE(gKelvoCompilerService.IsCreated());
}

TEST_F(KelvoCompilerServiceTest, TableHoldsTheAbortHandlerAndEveryLaterInternalCall)
{
    KelvoCompilerService* service = GetKelvoCompilerService();
    ASSERT_NE(nullptr, service);
    EXPECT_EQ(reinterpret_cast<const void*>(&KelvoAbort), service->FindFunction("kelvo_abort"));
    const size_t before = service->GetFunctionCount();

    AddInternalCall("NuvexEngine.Jobs.Test::First", Address(&NativeA));
    AddInternalCall("NuvexEngine.Jobs.Test::Second", Address(&NativeB));
    EXPECT_EQ(before + 2, service->GetFunctionCount());
    EXPECT_EQ(Address(&NativeA), service->FindFunction("NuvexEngine.Jobs.Test::First"));
    EXPECT_EQ(Address(&NativeB), service->FindFunction("NuvexEngine.Jobs.Test::Second"));
    EXPECT_EQ(nullptr, service->FindFunction("NuvexEngine.Jobs.Test::Missing"));
    EXPECT_EQ(nullptr, service->FindFunction(nullptr));
}

TEST_F(KelvoCompilerServiceTest, NameRegisteredTwiceKeepsOneEntryWithTheSecondAddress)
{
    KelvoCompilerService* service = GetKelvoCompilerService();
    service->RegisterFunction("NuvexEngine.Jobs.Test::Twice", Address(&NativeA));
    const size_t count = service->GetFunctionCount();
    service->RegisterFunction("NuvexEngine.Jobs.Test::Twice", Address(&NativeB));
    EXPECT_EQ(count, service->GetFunctionCount());
    EXPECT_EQ(Address(&NativeB), service->FindFunction("NuvexEngine.Jobs.Test::Twice"));
}

TEST_F(KelvoCompilerServiceTest, RestartedServiceStartsEmptyAndStillHearsRegistrations)
{
    GetKelvoCompilerService()->RegisterFunction("NuvexEngine.Jobs.Test::Old", Address(&NativeA));
    gKelvoCompilerService.Destroy();
    AddInternalCall("NuvexEngine.Jobs.Test::WhileDown", Address(&NativeA)); // no service: nothing to do
    gKelvoCompilerService.Create();
    KelvoCompilerService* service = GetKelvoCompilerService();
    EXPECT_EQ(1u, service->GetFunctionCount()) << "only kelvo_abort";
    EXPECT_EQ(nullptr, service->FindFunction("NuvexEngine.Jobs.Test::Old"));
    AddInternalCall("NuvexEngine.Jobs.Test::New", Address(&NativeB));
    EXPECT_EQ(Address(&NativeB), service->FindFunction("NuvexEngine.Jobs.Test::New"));
}
