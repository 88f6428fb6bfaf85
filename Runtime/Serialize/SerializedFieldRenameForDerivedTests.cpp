#include "Runtime/Serialize/SerializedFieldRenameForDerived.h"
#include "Runtime/BaseClasses/NamedObject.h"
#include "Runtime/BaseClasses/ObjectModelForTests.h"
#include "Runtime/Serialize/SerializedFieldRenames.h"

using namespace objecttests;

OBJECTTEST_CLASS(RenamedEmitter, NamedObject)
OBJECTTEST_CLASS(RenamedTrailEmitter, RenamedEmitter)

namespace
{
class SerializedFieldRenameForDerivedTest : public ObjectModelTest
{
protected:
    void RegisterTypes() override
    {
        RegisterNativeClass<RenamedEmitter, NamedObject>({"RenamedEmitter", "", "Tests", 15103});
        RegisterNativeClass<RenamedTrailEmitter, RenamedEmitter>({"RenamedTrailEmitter", "", "Tests", 15104});
    }
};

TEST_F(SerializedFieldRenameForDerivedTest, TheClassAndEveryDerivedOneGetTheRename)
{
    RegisterSerializedFieldRenameForDerived("RenamedEmitter", "m_WorldSpace", "m_UseWorldSpace");
    const SerializedFieldRenameMap* renames = GetSerializedFieldRenames();
    ASSERT_NE(renames, nullptr);
    for (const char* type : {"RenamedEmitter", "RenamedTrailEmitter"})
    {
        const SerializedFieldRenameMap::OldNames* old = renames->Find(type, "m_UseWorldSpace");
        ASSERT_NE(old, nullptr) << type;
        EXPECT_TRUE(old->Contains("m_WorldSpace")) << type;
    }
    EXPECT_EQ(renames->Find("NamedObject", "m_UseWorldSpace"), nullptr) << "the base class of the base is left alone";
    EXPECT_EQ(renames->Find("RenamedEmitter", "m_WorldSpace"), nullptr) << "keyed by the current name";

    RegisterSerializedFieldRenameForDerived("NoSuchClass", "a", "b");
    EXPECT_EQ(renames->Find("NoSuchClass", "b"), nullptr);
}

TEST_F(SerializedFieldRenameForDerivedTest, OldNamesAreKeptOnceAndCopiedOnlyWhenAsked)
{
    SerializedFieldRenameMap map(kMemTempAlloc);
    char name[] = "m_Old";
    map.Add("Emitter", name, "m_New");
    map.Add("Emitter", "m_Old", "m_New");
    map.Add("Emitter", "m_Older", "m_New");
    ASSERT_NE(map.Find("Emitter", "m_New"), nullptr);
    EXPECT_EQ(map.Find("Emitter", "m_New")->names.size(), 2u);
    EXPECT_EQ(map.Find("Emitter", "m_New")->names[0], name) << "kept as given while copying is off";

    SerializedFieldRenameMap copying(kMemTempAlloc);
    copying.SetCopyNames(true);
    copying.Add("Emitter", name, "m_New");
    name[2] = 'X';
    EXPECT_TRUE(copying.Find("Emitter", "m_New")->Contains("m_Old")) << "a copy survives its source";
}
} // namespace
