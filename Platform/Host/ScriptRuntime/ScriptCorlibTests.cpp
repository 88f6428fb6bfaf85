#include <gtest/gtest.h>
#include <cstring>
#include <string>
#include <vector>
#include "Platform/Host/ScriptRuntime/ScriptTestClasses.h"
#include "Runtime/Logging/LogAssert.h"

using namespace TestGame;
using namespace ScriptTest;


TEST(ScriptCorlib, CoreLibraryHasTheCommonClasses)
{
    const char* const names[][2] = {
        {"System", "Enum"}, {"System.Collections", "IEnumerator"}, {"System", "Object"}, {"System", "Type"},
        {"System", "ValueType"}, {"System", "Attribute"}, {"System.Runtime.CompilerServices", "FixedBufferAttribute"},
        {"System", "IntPtr"}, {"System", "UInt16"}, {"System", "UInt32"}, {"System", "UInt64"}, {"System", "Int16"},
        {"System", "Int32"}, {"System", "Int64"}, {"System", "Boolean"}, {"System", "MulticastDelegate"},
        {"System", "AttributeUsageAttribute"}, {"System.Collections", "Hashtable"}, {"System.Collections", "ArrayList"},
        {"System", "DateTime"}, {"System.Collections", "IDictionary"}, {"System.Collections", "IList"}, {"System", "SByte"},
        {"System", "Byte"}, {"System", "Char"}, {"System", "String"}, {"System", "Single"}, {"System", "Double"},
        {"System", "IDisposable"}, {"System", "Void"}};
    for (const auto& n : names)
        EXPECT_NE(Corlib(n[0], n[1]), nullptr) << n[0] << "." << n[1];
    EXPECT_TRUE(ScriptingClassIsInterface(Corlib("System.Collections", "IEnumerator")));
    EXPECT_EQ(ScriptingClassGetParent(Corlib("System", "Object")), nullptr);
    EXPECT_EQ(ScriptingClassGetParent(Corlib("System", "Int32")), Corlib("System", "ValueType"));
}

