#include <gtest/gtest.h>
#include <cstring>
#include <string>
#include "Platform/Host/ScriptRuntime/ScriptTestClasses.h"

using namespace TestGame;

namespace
{
template<class T>
T FieldAt(ScriptingObjectPtr object, int offset)
{
    T value;
    memcpy(&value, reinterpret_cast<const char*>(object) + offset, sizeof(T));
    return value;
}

std::u16string Units(ScriptingStringPtr s)
{
    return std::u16string(ScriptingStringChars(s), static_cast<size_t>(ScriptingStringLength(s)));
}
}  // namespace

TEST(ScriptObjects, NewObjectIsZeroFilledAndRunsNoConstructor)
{
    Actor::s_Constructed = 0;
    ScriptingObjectPtr object = ScriptingObjectNew(ScriptingClassOf<Actor>());
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(ScriptingObjectGetClass(object), ScriptingClassOf<Actor>());
    Actor* actor = static_cast<Actor*>(object);
    EXPECT_EQ(actor->m_Health, 0);
    EXPECT_EQ(actor->m_Target, nullptr);
    EXPECT_EQ(actor->m_Position.x, 0.0f);
    EXPECT_EQ(Actor::s_Constructed, 0);
    EXPECT_EQ(actor->Kind(), 1) << "the C++ vtable is in place";
}

TEST(ScriptObjects, NewAndConstructRunsTheScriptConstructor)
{
    Actor::s_Constructed = 0;
    ScriptingExceptionPtr exception = reinterpret_cast<ScriptingExceptionPtr>(1);
    ScriptingObjectPtr object = ScriptingObjectNewAndConstruct(ScriptingClassOf<Pitcher>(), &exception);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(exception, nullptr);
    EXPECT_EQ(static_cast<Pitcher*>(object)->m_Health, 100) << "the inherited Construct ran";
    EXPECT_EQ(Actor::s_Constructed, 1);
    EXPECT_EQ(static_cast<Pitcher*>(object)->Kind(), 2);

    Pitcher* direct = ScriptNew<Pitcher>();
    EXPECT_EQ(direct->m_Health, 100);
    EXPECT_EQ(Actor::s_Constructed, 2);
}

TEST(ScriptObjects, ClassesThatCannotBeInstantiatedGiveNull)
{
    EXPECT_EQ(ScriptingObjectNew(nullptr), nullptr);
    EXPECT_EQ(ScriptingObjectNew(ScriptingClassOf<IHittable>()), nullptr);
    EXPECT_EQ(ScriptingObjectNew(ScriptingClassOf<AbstractThing>()), nullptr);
    EXPECT_EQ(ScriptingObjectNew(ScriptingClassOf<ScriptingString>()), nullptr);
    EXPECT_EQ(ScriptingObjectNewOrNull(nullptr), nullptr);
}

TEST(ScriptObjects, NativePointerIsTheFirstField)
{
    ScriptingObjectPtr object = ScriptingObjectNew(ScriptingClassOf<Actor>());
    int native = 0;
    EXPECT_EQ(ScriptingObjectGetNativePtr(object), nullptr);
    ScriptingObjectSetNativePtr(object, &native);
    EXPECT_EQ(ScriptingObjectGetNativePtr(object), &native);
    EXPECT_EQ(static_cast<Actor*>(object)->m_CachedPtr, &native);
    EXPECT_EQ(FieldAt<void*>(object, 16), &native);
    EXPECT_EQ(ScriptingObjectGetNativePtr(nullptr), nullptr);
}

TEST(ScriptObjects, BoxHoldsTheValueAfterTheHeader)
{
    Vector3 v = {1.0f, 2.0f, 3.0f};
    ScriptingObjectPtr box = ScriptingObjectBox(ScriptingClassOf<Vector3>(), &v);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(ScriptingObjectGetClass(box), ScriptingClassOf<Vector3>());
    EXPECT_EQ(ScriptingObjectUnbox(box), reinterpret_cast<char*>(box) + 16);
    EXPECT_EQ(static_cast<Vector3*>(ScriptingObjectUnbox(box))->y, 2.0f);
    EXPECT_EQ(ScriptingObjectBox(ScriptingClassOf<Actor>(), &v), nullptr) << "only value types box";

    int32_t n = 42;
    ScriptingObjectPtr boxedInt = ScriptingObjectBox(ScriptingClassOf<int32_t>(), &n);
    EXPECT_EQ(*static_cast<int32_t*>(ScriptingObjectUnbox(boxedInt)), 42);
    ScriptingObjectPtr zero = ScriptingObjectNew(ScriptingClassOf<Vector3>());
    EXPECT_EQ(static_cast<Vector3*>(ScriptingObjectUnbox(zero))->z, 0.0f) << "a new value type is a zero box";
}

TEST(ScriptObjects, StringsAreUtf16WithLengthAtSixteen)
{
    ScriptingStringPtr s = ScriptingStringNew("Ab\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80");  // A b é € 😀
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(ScriptingObjectGetClass(s), ScriptingClassFromName("mscorlib.dll", "System", "String"));
    EXPECT_EQ(ScriptingStringLength(s), 6);
    EXPECT_EQ(Units(s), std::u16string(u"Ab\u00E9\u20AC\U0001F600"));
    EXPECT_EQ(FieldAt<int32_t>(s, 16), 6);
    EXPECT_EQ(reinterpret_cast<const char*>(ScriptingStringChars(s)), reinterpret_cast<const char*>(s) + 20);
    EXPECT_EQ(ScriptingStringChars(s)[6], u'\0') << "zero-terminated";
    EXPECT_EQ(ScriptingStringToUtf8(s), "Ab\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80");

    EXPECT_EQ(ScriptingStringNew(nullptr), nullptr);
    EXPECT_EQ(ScriptingStringToUtf8(nullptr), "");
    EXPECT_EQ(ScriptingStringLength(nullptr), 0);
    ScriptingStringPtr empty = ScriptingStringNew("");
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(ScriptingStringLength(empty), 0);

    ScriptingStringPtr part = ScriptingStringNewWithLength("hello world", 5);
    EXPECT_EQ(ScriptingStringToUtf8(part), "hello");
    ScriptingStringPtr withZero = ScriptingStringNewWithLength("a\0b", 3);
    EXPECT_EQ(ScriptingStringLength(withZero), 3);
}

TEST(ScriptObjects, MalformedUtf8BecomesReplacementCharacters)
{
    struct Row { const char* bytes; std::u16string units; };
    const Row rows[] = {
        {"\xFF", u"\uFFFD"},
        {"a\xC3", u"a\uFFFD"},                    // truncated sequence
        {"\xC0\xAF", u"\uFFFD\uFFFD"},            // overlong
        {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},  // encoded surrogate
        {"\xE2\x82", u"\uFFFD\uFFFD"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(Units(ScriptingStringNew(row.bytes)), row.units) << row.bytes;

    const char16_t lone[] = {u'x', 0xD800, u'y'};
    EXPECT_EQ(ScriptingStringToUtf8(ScriptingStringNewUTF16(lone, 3)), "x\xEF\xBF\xBDy") << "an unpaired surrogate";
}

TEST(ScriptObjects, LongAndShortStringsConvertAlike)
{
    for (int n : {499, 500, 501, 4000})
    {
        std::string text;
        for (int i = 0; i < n; ++i)
            text += i % 3 == 0 ? "\xE2\x82\xAC" : "z";
        ScriptingStringPtr s = ScriptingStringNew(text.c_str());
        ASSERT_EQ(ScriptingStringLength(s), n);
        EXPECT_EQ(ScriptingStringToUtf8(s), text) << n << " units";
    }
}

TEST(ScriptObjects, ArraysHaveLengthAtTwentyFourAndElementsFromThirtyTwo)
{
    ScriptingClassPtr intClass = ScriptingClassOf<int32_t>();
    ScriptingArrayPtr array = ScriptingArrayNew(intClass, 4, 5);
    ASSERT_NE(array, nullptr);
    EXPECT_EQ(ScriptingArrayLength(array), 5);
    EXPECT_EQ(FieldAt<uint64_t>(array, 24), 5u);
    EXPECT_EQ(FieldAt<void*>(array, 16), nullptr) << "no bounds for one dimension";
    EXPECT_EQ(ScriptingObjectGetClass(array), ScriptingClassGetArrayClass(intClass, 1));
    EXPECT_EQ(ScriptingArrayGetElementClass(array), intClass);
    for (int i = 0; i < 5; ++i)
    {
        EXPECT_EQ(ScriptingArrayElementAddress(array, i, 4), reinterpret_cast<char*>(array) + 32 + 4 * i);
        EXPECT_EQ(*static_cast<int32_t*>(ScriptingArrayElementAddress(array, i, 4)), 0) << "zero-filled";
        *static_cast<int32_t*>(ScriptingArrayElementAddress(array, i, 4)) = i * 10;
    }
    auto* typed = ScriptingArrayOf<int32_t>::From(array);
    EXPECT_EQ((*typed)[3], 30);
    EXPECT_EQ(ScriptingArrayLength(nullptr), 0);

    ScriptingArrayPtr structs = ScriptingArrayNew(ScriptingClassOf<Vector3>(), 12, 3);
    EXPECT_EQ(ScriptingArrayElementAddress(structs, 2, 12), reinterpret_cast<char*>(structs) + 32 + 24);
    ScriptingArrayPtr empty = ScriptingArrayNew(intClass, 4, 0);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(ScriptingArrayLength(empty), 0);
}

TEST(ScriptObjects, ReferenceArraysHoldObjects)
{
    ScriptingArrayPtr array = ScriptingArrayNew(ScriptingClassOf<Actor>(), 8, 3);
    ScriptingObjectPtr a = ScriptingObjectNew(ScriptingClassOf<Actor>());
    ScriptingArraySetObject(array, 1, a);
    EXPECT_EQ(ScriptingArrayGetObject(array, 0), nullptr);
    EXPECT_EQ(ScriptingArrayGetObject(array, 1), a);

    auto* typed = ScriptNewArray<Actor*>(2);
    ASSERT_NE(typed, nullptr);
    EXPECT_EQ(ScriptingArrayGetElementClass(typed->AsArray()), ScriptingClassOf<Actor>());
}

TEST(ScriptObjects, ArraysOfTwoToTheThirtyFirstElementsOverflow)
{
    ScriptingExceptionPtr raised = nullptr;
    try
    {
        ScriptingArrayNew(ScriptingClassOf<int32_t>(), 4, uint64_t(1) << 31);
    }
    catch (const ScriptingManagedException& e)
    {
        raised = e.GetException();
    }
    ASSERT_NE(raised, nullptr);
    EXPECT_STREQ(ScriptingClassGetName(ScriptingObjectGetClass(raised)), "OverflowException");
    EXPECT_EQ(ScriptingExceptionGetMessage(raised), "Arithmetic operation resulted in an overflow.");
}

TEST(ScriptObjects, CheckedIndexingRaisesIndexOutOfRange)
{
    auto* array = ScriptNewArray<int32_t>(2);
    for (int index : {-1, 2, 100})
    {
        bool raised = false;
        try
        {
            (*array)[index] = 1;
        }
        catch (const ScriptingManagedException& e)
        {
            raised = true;
            EXPECT_STREQ(ScriptingClassGetName(ScriptingObjectGetClass(e.GetException())), "IndexOutOfRangeException");
        }
        EXPECT_TRUE(raised) << index;
    }
}
