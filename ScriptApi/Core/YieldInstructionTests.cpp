#include <gtest/gtest.h>
#include "Runtime/Scripting/ScriptClassLibrary.h"
#include "ScriptApi/Core/YieldInstruction.h"

namespace YieldInstructionTest
{
class Until : public NuvexEngine::KeepWaitingInstruction
{
public:
    bool get_stillWaiting() override { return --m_Left > 0; }
    int32_t m_Left;
};
}  // namespace YieldInstructionTest

NUVEX_SCRIPT_CLASS(YieldInstructionTest::Until, NuvexEngine::KeepWaitingInstruction, "YieldInstruction.Tests.dll", "Tests", "Until");
NUVEX_SCRIPT_VIRTUAL_METHOD(YieldInstructionTest::Until, get_stillWaiting);

namespace
{
TEST(YieldInstruction, WaitObjectsKeepWhatTheEngineReads)
{
    ScriptingClassPtr base = ScriptingClassOf<NuvexEngine::YieldInstruction>();
    for (ScriptingClassPtr klass : {ScriptingClassOf<NuvexEngine::WaitForSeconds>(), ScriptingClassOf<NuvexEngine::WaitForFixedUpdate>(),
                                    ScriptingClassOf<NuvexEngine::WaitForEndOfFrame>(), ScriptingClassOf<NuvexEngine::Coroutine>()})
        EXPECT_TRUE(ScriptingClassIsSubclassOf(klass, base)) << ScriptingClassGetName(klass);
    // The seconds are the first field after the object header.
    ScriptingFieldPtr seconds = ScriptingClassGetFieldAt(ScriptingClassOf<NuvexEngine::WaitForSeconds>(), 0);
    ASSERT_NE(seconds, nullptr);
    EXPECT_EQ(ScriptingFieldGetOffset(seconds), kScriptingObjectHeaderSize);
    auto* wait = ScriptNew<NuvexEngine::WaitForSeconds>();
    wait->Construct(1.5f);
    EXPECT_EQ(wait->m_Seconds, 1.5f);
    ScriptingFieldPtr record = ScriptingClassGetFieldAt(ScriptingClassOf<NuvexEngine::Coroutine>(), 0);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(ScriptingFieldGetOffset(record), kScriptingObjectHeaderSize);
}

TEST(YieldInstruction, KeepWaitingInstructionStepsUntilTheScriptStopsWaiting)
{
    auto* until = ScriptNew<YieldInstructionTest::Until>();
    until->m_Left = 3;
    ScriptingIEnumerator* steps = until;
    EXPECT_TRUE(steps->MoveNext());
    EXPECT_EQ(steps->get_Current(), nullptr);
    EXPECT_TRUE(steps->MoveNext());
    EXPECT_FALSE(steps->MoveNext());
    steps->Reset();
    EXPECT_TRUE(ScriptingClassIsSubclassOf(ScriptingClassOf<YieldInstructionTest::Until>(),
                                           ScriptingCorlibClassChecked("System.Collections", "IEnumerator")));
}
}  // namespace
