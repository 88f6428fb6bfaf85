#include <gtest/gtest.h>
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>
#include "Runtime/Scripting/Behaviours/CodeBehaviourTestFixture.h"
#include "Runtime/Serialize/TransferEntries.h"
#include "Runtime/Serialize/TransferTestHelpers.h"

namespace
{
using namespace scriptcomponenttests;

// Stands for the script-field serialization: one int field, "m_Stamina",
// per instance, and a record of what each backend was handed.
struct ScriptFieldTransferFakeLog
{
    int32_t stamina = 0;
    std::vector<std::string> calls;
    ScriptingClassPtr klass = nullptr;
    CodeScriptCache* cache = nullptr;
};
ScriptFieldTransferFakeLog s_ScriptFieldTransferFake;

template<typename Transfer>
void ScriptFieldTransferFake(Transfer& transfer, ScriptingObjectPtr instance, ScriptingClassPtr klass, CodeScriptCache* cache,
                             const char* backend)
{
    (void)instance;
    s_ScriptFieldTransferFake.calls.push_back(backend);
    s_ScriptFieldTransferFake.klass = klass;
    s_ScriptFieldTransferFake.cache = cache;
    if (!transfer.IsRemapPPtrTransfer())
        transfer.Transfer(s_ScriptFieldTransferFake.stamina, "m_Stamina");
}

CodeBehaviourScriptFieldTransfers ScriptFieldTransferFakes()
{
    CodeBehaviourScriptFieldTransfers transfers;
    transfers.sequentialRead = [](SequentialReadTransfer& t, ScriptingObjectPtr o, ScriptingClassPtr k, CodeScriptCache* c) {
        ScriptFieldTransferFake(t, o, k, c, "read");
    };
    transfers.sequentialWrite = [](SequentialWriteTransfer& t, ScriptingObjectPtr o, ScriptingClassPtr k, CodeScriptCache* c) {
        ScriptFieldTransferFake(t, o, k, c, "write");
    };
    transfers.remap = [](PPtrRemapTransfer& t, ScriptingObjectPtr o, ScriptingClassPtr k, CodeScriptCache* c) {
        ScriptFieldTransferFake(t, o, k, c, "remap");
    };
    transfers.typeTreeBuild = [](TypeTreeBuildTransfer& t, ScriptingObjectPtr o, ScriptingClassPtr k, CodeScriptCache* c) {
        ScriptFieldTransferFake(t, o, k, c, "build");
    };
    transfers.typeTreeRead = [](TypeTreeReadTransfer& t, ScriptingObjectPtr o, ScriptingClassPtr k, CodeScriptCache* c) {
        ScriptFieldTransferFake(t, o, k, c, "tree-read");
    };
    return transfers;
}

class CodeBehaviourTransferTest : public ScriptComponentFixture
{
protected:
    void SetUp() override
    {
        ScriptComponentFixture::SetUp();
        s_ScriptFieldTransferFake = ScriptFieldTransferFakeLog();
        SetCodeBehaviourScriptFieldTransfers(ScriptFieldTransferFakes());
    }
    void TearDown() override
    {
        SetCodeBehaviourScriptFieldTransfers(CodeBehaviourScriptFieldTransfers());
        ScriptComponentFixture::TearDown();
    }
    // A data object bound to the Settings class.
    static CodeBehaviour* MakeSettings(const char* name)
    {
        CodeBehaviour* behaviour = Make<CodeBehaviour>();
        behaviour->SetScriptClass(ScriptingClassOf<Scripts::Settings>(), nullptr);
        behaviour->SetName(name);
        return behaviour;
    }
};

TEST_F(CodeBehaviourTransferTest, TreeIsBaseOfCodeBehaviourWithScriptNameThenTheScriptFields)
{
    CodeBehaviour* settings = MakeSettings("abc");
    TypeTree tree;
    GenerateTypeTree(*settings, tree, 0);
    EXPECT_STREQ(tree.Root().Name(), "Base");
    EXPECT_STREQ(tree.Root().Type(), "CodeBehaviour");
    std::vector<std::string> children;
    for (TypeTreeCursor child = tree.Root().Children(); child.IsValid(); child = child.Next())
        children.push_back(std::string(child.Name()) + ":" + child.Type());
    ASSERT_GE(children.size(), 4u);
    const std::vector<std::string> tail(children.end() - 3, children.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"m_Script:PPtr<CodeScript>", "m_Name:string", "m_Stamina:int"}));
    EXPECT_EQ(s_ScriptFieldTransferFake.klass, ScriptingClassOf<Scripts::Settings>());
    EXPECT_EQ(s_ScriptFieldTransferFake.cache, settings->GetScriptCache());
}

TEST_F(CodeBehaviourTransferTest, EveryBackendCarriesScriptNameAndFields)
{
    CodeBehaviour* source = MakeSettings("abc");
    s_ScriptFieldTransferFake.stamina = 77;
    const std::vector<uint8_t> bytes = transfertests::WriteObjectBytes(*source, 0);
    // m_Name: byte count, bytes, padding to 4; then the script's field.
    const uint8_t expectedTail[] = {3, 0, 0, 0, 'a', 'b', 'c', 0, 77, 0, 0, 0};
    ASSERT_GE(bytes.size(), sizeof(expectedTail));
    EXPECT_EQ(memcmp(bytes.data() + bytes.size() - sizeof(expectedTail), expectedTail, sizeof(expectedTail)), 0);

    CodeBehaviour* sequentialCopy = MakeSettings("");
    CodeBehaviour* treeCopy = MakeSettings("");
    s_ScriptFieldTransferFake.calls.clear();
    transfertests::ExpectTransferRoundTrip(*source, *sequentialCopy, *treeCopy);
    EXPECT_STREQ(sequentialCopy->GetName(), "abc");
    EXPECT_STREQ(treeCopy->GetName(), "abc");
    for (const char* backend : {"read", "write", "build", "tree-read", "remap"})
        EXPECT_NE(std::find(s_ScriptFieldTransferFake.calls.begin(), s_ScriptFieldTransferFake.calls.end(), backend),
                  s_ScriptFieldTransferFake.calls.end())
            << backend;
}

TEST_F(CodeBehaviourTransferTest, WithoutAnInstanceOnlyScriptAndNameAreStored)
{
    CodeBehaviour* plain = Make<CodeBehaviour>();
    plain->SetName("xy");
    const std::vector<uint8_t> bytes = transfertests::WriteObjectBytes(*plain, 0);
    const uint8_t expectedTail[] = {2, 0, 0, 0, 'x', 'y', 0, 0};
    ASSERT_GE(bytes.size(), sizeof(expectedTail));
    EXPECT_EQ(memcmp(bytes.data() + bytes.size() - sizeof(expectedTail), expectedTail, sizeof(expectedTail)), 0);
    EXPECT_TRUE(s_ScriptFieldTransferFake.calls.empty());
}
} // namespace
