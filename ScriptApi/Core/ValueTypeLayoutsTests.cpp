#include "ScriptApi/Core/Color.h"

#include <vector>
#include <gtest/gtest.h>
#include "ScriptApi/Core/Bounds.h"
#include "ScriptApi/Core/LayerMask.h"
#include "ScriptApi/Core/RectInt.h"
#include "Runtime/Scripting/ScriptingApi.h"

// The engine's field transfers find these structs by name and copy them by
// their layout: every field at its offset, in declaration order.
TEST(ValueTypeLayouts, StructsAreRegisteredWithTheirFieldsInOrder)
{
    struct Case
    {
        const char* name;
        int size;
        std::vector<const char*> fields;
    };
    const Case cases[] = {
        {"Color", 16, {"r", "g", "b", "a"}},
        {"Color32", 4, {"r", "g", "b", "a"}},
        {"Bounds", 24, {"m_Center", "m_Extents"}},
        {"BoundsInt", 24, {"m_Position", "m_Size"}},
        {"RectInt", 16, {"m_XMin", "m_YMin", "m_Width", "m_Height"}},
        {"LayerMask", 4, {"m_Mask"}},
        {"PropertyName", 4, {"id"}},
    };
    for (const Case& c : cases)
    {
        ScriptingClassPtr klass = ScriptingClassFromName("NuvexEngine.CoreModule.dll", "NuvexEngine", c.name);
        ASSERT_NE(nullptr, klass) << c.name;
        EXPECT_TRUE(ScriptingClassIsValueType(klass)) << c.name;
        EXPECT_EQ(c.size, ScriptingClassGetValueSize(klass)) << c.name;
        ASSERT_EQ(static_cast<int>(c.fields.size()), ScriptingClassGetFieldCount(klass)) << c.name;
        int previous = -1;
        for (size_t i = 0; i < c.fields.size(); ++i)
        {
            ScriptingFieldPtr field = ScriptingClassGetFieldAt(klass, static_cast<int>(i));
            EXPECT_STREQ(c.fields[i], ScriptingFieldGetName(field)) << c.name;
            EXPECT_GT(ScriptingFieldGetOffset(field), previous) << c.name;
            previous = ScriptingFieldGetOffset(field);
        }
    }
}
