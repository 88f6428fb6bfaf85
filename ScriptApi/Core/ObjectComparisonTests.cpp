#include <gtest/gtest.h>
#include "ScriptApi/Core/CoreTestSupport.h"
#include "ScriptApi/Core/Object.h"

using ScriptEngineObject = NuvexEngine::Object;

namespace
{
ScriptEngineObject* ObjectComparisonNew(bool alive)
{
    static int s_Native;
    ScriptEngineObject* object = ScriptNew<ScriptEngineObject>();
    object->m_CachedPtr = alive ? &s_Native : nullptr;
    return object;
}
}  // namespace

TEST(ObjectComparison, TruthAndEqualityTreatADestroyedObjectAsNull)
{
    ScriptEngineObject* alive = ObjectComparisonNew(true);
    ScriptEngineObject* other = ObjectComparisonNew(true);
    ScriptEngineObject* destroyed = ObjectComparisonNew(false);
    const struct
    {
        ScriptEngineObject* a;
        ScriptEngineObject* b;
        bool equal;
    } cases[] = {
        {nullptr, nullptr, true}, {alive, alive, true},        {alive, other, false},      {alive, nullptr, false},
        {nullptr, alive, false},  {destroyed, nullptr, true},  {nullptr, destroyed, true}, {destroyed, destroyed, true},
        {destroyed, alive, false},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(ScriptEngineObject::op_Equality(c.a, c.b), c.equal);
        EXPECT_EQ(ScriptEngineObject::op_Inequality(c.a, c.b), !c.equal);
    }
    EXPECT_TRUE(ScriptEngineObject::op_Implicit(alive));
    EXPECT_FALSE(ScriptEngineObject::op_Implicit(destroyed));
    EXPECT_FALSE(ScriptEngineObject::op_Implicit(nullptr));
}
