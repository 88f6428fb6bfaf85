#include <gtest/gtest.h>
#include <vector>
#include "Runtime/Scripting/Behaviours/CodeBehaviourTestFixture.h"
#include "Runtime/Scripting/Behaviours/ScriptExecutionOrderTable.h"

namespace
{
using namespace scriptcomponenttests;

class ScriptExecutionOrderTableTest : public ScriptComponentFixture
{
};

TEST_F(ScriptExecutionOrderTableTest, TypesHaveDefaultsUntilSet)
{
    EXPECT_EQ(GetLoadQueueIndex(TypeOf<Transform>()), 18);
    EXPECT_EQ(GetExecutionOrder(Make<Transform>()->GetInstanceID()), 0);
    SetScriptExecutionOrderEntry(TypeOf<Transform>(), 17, -100);
    EXPECT_EQ(GetLoadQueueIndex(TypeOf<Transform>()), 17);
    EXPECT_EQ(GetExecutionOrder(Make<Transform>()->GetInstanceID()), -100);
    EXPECT_EQ(GetLoadQueueIndex(TypeOf<GameObject>()), 18) << "other types keep theirs";
    EXPECT_EQ(GetExecutionOrder(-123456), 0) << "an ID that names no loaded object";
}

TEST_F(ScriptExecutionOrderTableTest, ScriptComponentsTakeTheirClassOrder)
{
    Scripts::DefaultOrders()["Early"] = -10;
    GameObject* go = MakeGameObject("Ordered");
    CodeBehaviour* early = Load<Scripts::Early>(go);
    CodeBehaviour* normal = Load<Scripts::Recorder>(go);
    CodeBehaviour* unbound = Make<CodeBehaviour>();
    SetScriptExecutionOrderEntry(TypeOf<CodeBehaviour>(), 18, 55);
    EXPECT_EQ(GetExecutionOrder(early->GetInstanceID()), -10);
    EXPECT_EQ(GetExecutionOrder(normal->GetInstanceID()), 0);
    EXPECT_EQ(GetExecutionOrder(unbound->GetInstanceID()), 0) << "no cache: 0, not the type's entry";
    EXPECT_TRUE(CompareExecutionOrder(early->GetInstanceID(), normal->GetInstanceID()));
    EXPECT_FALSE(CompareExecutionOrder(normal->GetInstanceID(), early->GetInstanceID()));
    EXPECT_FALSE(CompareExecutionOrder(normal->GetInstanceID(), unbound->GetInstanceID())) << "equal orders";
}

TEST_F(ScriptExecutionOrderTableTest, TheSetUpOrderBreaksTiesByTheLargerInstanceIDFirst)
{
    Scripts::DefaultOrders()["Early"] = -10;
    GameObject* go = MakeGameObject("Sorted");
    const int32_t a = Load<Scripts::Recorder>(go)->GetInstanceID();
    const int32_t b = Load<Scripts::Early>(go)->GetInstanceID();
    const int32_t c = Load<Scripts::Recorder>(go)->GetInstanceID();
    SetScriptExecutionOrderEntry(TypeOf<Transform>(), 18, 5);
    const int32_t t = Make<Transform>()->GetInstanceID();
    std::vector<int32_t> ids = {t, a, c, b};
    SortInstanceIDsByExecutionOrder(ids.data(), ids.size());
    EXPECT_EQ(ids, (std::vector<int32_t>{b, a > c ? a : c, a > c ? c : a, t}));
}
} // namespace
