#include "Runtime/Serialize/GenerateTypeTree.h"
#include "Runtime/BaseClasses/ComponentTransfer.h"
#include "Runtime/BaseClasses/ObjectModelForTests.h"
#include "Runtime/GameCode/ScriptObjectServices.h"
#include "Runtime/Scripting/ScriptClass.h"
#include "Runtime/Serialize/TransferEntries.h"

using namespace objecttests;

// The managed instance of a script component, as the script runtime lays it out.
class TypeTreeTestScript : public ScriptingObject
{
public:
    int32_t m_Speed;
    float m_Power;
};
NUVEX_SCRIPT_CLASS(TypeTreeTestScript, ScriptingObject, "TypeTreeTests.dll", "TypeTreeTests", "Pitch");
NUVEX_SCRIPT_FIELD(TypeTreeTestScript, m_Speed);
NUVEX_SCRIPT_FIELD(TypeTreeTestScript, m_Power);

// The script component class as the type tree sees it: its own field, then
// the managed instance's fields.
class TypeTreeTestBehaviour : public Nuvex::Component
{
public:
    TypeTreeTestBehaviour(MemLabelId label, ObjectCreationMode mode) : Nuvex::Component(label, mode) {}
    const NativeTypeRecord* GetType() const override { return TypeOf<CodeBehaviour>(); }
    template<typename TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        Nuvex::Component::Transfer(transfer);
        transfer.Transfer(m_Enabled, "m_Enabled");
        transfer.Align();
        if (m_Instance != nullptr)
        {
            transfer.Transfer(m_Instance->m_Speed, "m_Speed");
            transfer.Transfer(m_Instance->m_Power, "m_Power");
        }
    }
    NUVEX_DECLARE_TRANSFER_ENTRIES

    uint8_t m_Enabled = 1;
    TypeTreeTestScript* m_Instance = nullptr;
};

NUVEX_DEFINE_TRANSFER_ENTRIES(TypeTreeTestBehaviour)

namespace
{
class GenerateTypeTreeTest : public ObjectModelTest
{
protected:
    void RegisterTypes() override
    {
        RegisterNativeClass<TypeTreeTestBehaviour, Nuvex::Component>({"CodeBehaviour", "", "Core", 114},
                                                                     &TypeContainer<CodeBehaviour>::rtti);
    }
    void TearDown() override
    {
        SetScriptObjectServices(ScriptObjectServices());
        ObjectModelTest::TearDown();
    }
};

TEST_F(GenerateTypeTreeTest, TheRootIsBaseOfTheClassAndOffsetsLieInTheObject)
{
    GameObject* go = MakeGameObject("Holder");
    TypeTreeTestBehaviour* behaviour = static_cast<TypeTreeTestBehaviour*>(MakeOfType(TypeOf<CodeBehaviour>()));
    go->AddComponentAtEnd(behaviour);
    TypeTree tree;
    tree.SetNameString(tree.Root(), "stale");
    tree.AddChildNode(tree.Root());
    GenerateTypeTree(*behaviour, tree, 0);
    const TypeTreeCursor root = tree.Root();
    EXPECT_STREQ(root.Name(), "Base");
    EXPECT_STREQ(root.Type(), "CodeBehaviour");
    EXPECT_EQ(tree.GetNodeCount(), 1u + 3u + 1u) << "the tree was reset: m_GameObject with its two fields, m_Enabled";
    EXPECT_EQ(tree.GetByteOffset(root.FindByPath("m_Enabled")),
              static_cast<int32_t>(reinterpret_cast<uint8_t*>(&behaviour->m_Enabled) - reinterpret_cast<uint8_t*>(static_cast<Object*>(behaviour))));
    EXPECT_EQ(root.FindByPath("m_GameObject").GetNode().m_Index, 1);
}

TEST_F(GenerateTypeTreeTest, AScriptComponentsManagedInstanceIsTheSecondRegion)
{
    TypeTreeTestBehaviour* behaviour = static_cast<TypeTreeTestBehaviour*>(MakeOfType(TypeOf<CodeBehaviour>()));
    behaviour->m_Instance = ScriptNew<TypeTreeTestScript>();
    static TypeTreeTestBehaviour* s_Behaviour = nullptr;
    s_Behaviour = behaviour;
    ScriptObjectServices services;
    services.getManagedInstance = [](Object& object) -> ScriptingObjectPtr {
        return &object == s_Behaviour ? static_cast<TypeTreeTestBehaviour&>(object).m_Instance : nullptr;
    };
    SetScriptObjectServices(services);

    TypeTree tree;
    GenerateTypeTree(*behaviour, tree, 0);
    const auto offsetOf = [&](const char* path) { return static_cast<uint32_t>(tree.GetByteOffset(tree.Root().FindByPath(path))); };
    const uint32_t speed = static_cast<uint32_t>(reinterpret_cast<uint8_t*>(&behaviour->m_Instance->m_Speed) -
                                                 reinterpret_cast<uint8_t*>(behaviour->m_Instance));
    EXPECT_EQ(offsetOf("m_Speed"), 0x80000000u | speed);
    EXPECT_EQ(offsetOf("m_Power"), 0x80000000u | (speed + 4));
    EXPECT_LT(offsetOf("m_Enabled"), 0x80000000u) << "the component's own field lies in the object";

    SetScriptObjectServices(ScriptObjectServices());
    GenerateTypeTree(*behaviour, tree, 0);
    EXPECT_EQ(tree.GetByteOffset(tree.Root().FindByPath("m_Speed")), -1) << "no managed instance known: no offset";
    s_Behaviour = nullptr;
}
} // namespace
