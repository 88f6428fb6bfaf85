#include <gtest/gtest.h>
#include "Runtime/Utilities/testing/ScopedCommaDecimalLocale.h"
#include <cmath>
#include <functional>
#include <initializer_list>
#include <limits>
#include <string>
#include "Runtime/Scripting/ScriptClassLibrary.h"

namespace FormatTest
{
// A value type with its own text forms (with and without a format string).
struct Point
{
    int32_t x, y;
    ScriptingStringPtr ToString() const { return ScriptStringFormat("<{0},{1}>", Args(x, y)); }
    ScriptingStringPtr ToStringFormatted(ScriptingStringPtr format) const
    {
        return ScriptingStringNew(("<" + ScriptingStringToUtf8(format) + ">").c_str());
    }
    static ScriptingObjectArray* Args(int32_t a, int32_t b)
    {
        ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(2);
        (*args)[0] = ScriptBox(a);
        (*args)[1] = ScriptBox(b);
        return args;
    }
};

class Thrower : public ScriptingObject
{
public:
    ScriptingStringPtr ToString() { ScriptingRaiseInvalidOperation("no text"); }
};

class Plain : public ScriptingObject
{
};

enum class Color : int32_t
{
    Red = 3
};
}  // namespace FormatTest

NUVEX_SCRIPT_STRUCT(FormatTest::Point, "Assembly-CSharp.dll", "FormatTest", "Point");
NUVEX_SCRIPT_FIELD(FormatTest::Point, x);
NUVEX_SCRIPT_FIELD(FormatTest::Point, y);
NUVEX_SCRIPT_METHOD(FormatTest::Point, ToString);
NUVEX_SCRIPT_METHOD_AS(FormatTest::Point, "ToString", &FormatTest::Point::ToStringFormatted);
NUVEX_SCRIPT_CLASS(FormatTest::Thrower, ScriptingObject, "Assembly-CSharp.dll", "FormatTest", "Thrower");
NUVEX_SCRIPT_METHOD(FormatTest::Thrower, ToString);
NUVEX_SCRIPT_CLASS(FormatTest::Plain, ScriptingObject, "Assembly-CSharp.dll", "FormatTest", "Plain");
NUVEX_SCRIPT_ENUM(FormatTest::Color, "Assembly-CSharp.dll", "FormatTest", "Color");

namespace
{
ScriptingObjectArray* CompositeFormatArgs(std::initializer_list<ScriptingObjectPtr> values)
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(static_cast<int>(values.size()));
    int i = 0;
    for (ScriptingObjectPtr value : values)
        (*args)[i++] = value;
    return args;
}

std::string Format(const char* format, std::initializer_list<ScriptingObjectPtr> values)
{
    return ScriptingStringToUtf8(ScriptStringFormat(format, CompositeFormatArgs(values)));
}

// The class name and message of the managed exception `body` raises.
std::string RaisedBy(const std::function<void()>& body)
{
    try
    {
        body();
    }
    catch (const ScriptingManagedException& e)
    {
        auto* exception = static_cast<ScriptingExceptionObject*>(e.GetException());
        std::string text = std::string(ScriptingClassGetName(ScriptingObjectGetClass(exception))) + ": " + ScriptingExceptionGetMessage(exception);
        if (exception->m_ParamName != nullptr)
            text += " (" + ScriptingStringToUtf8(exception->m_ParamName) + ")";
        return text;
    }
    return "nothing raised";
}

struct NumberCase
{
    const char* format;
    ScriptingObjectPtr (*value)();
    const char* expected;
};
}  // namespace

TEST(ScriptCompositeFormat, FormatWithoutItemsComesBackUnchanged)
{
    EXPECT_EQ(Format("plain text", {}), "plain text");
    EXPECT_EQ(Format("", {}), "");
}

TEST(ScriptCompositeFormat, ItemsTakeTheirArgumentsByIndexWithAlignment)
{
    ScriptingObjectPtr a = ScriptingStringNew("ab");
    ScriptingObjectPtr b = ScriptingStringNew("cd");
    EXPECT_EQ(Format("{1}-{0}-{1}", {a, b}), "cd-ab-cd");
    EXPECT_EQ(Format("[{0,5}|{1,-5}]", {a, b}), "[   ab|cd   ]");
    EXPECT_EQ(Format("[{0,1}]", {a}), "[ab]") << "a width below the text's length adds nothing";
    EXPECT_EQ(Format("[{0 , -4 :F1}]", {ScriptBox(2.0f)}), "[2.0 ]") << "blanks around the index and the alignment";
    EXPECT_EQ(Format("{{{0}}}", {a}), "{ab}");
    EXPECT_EQ(Format("[{0}]", {nullptr}), "[]") << "null gives the empty text";
    EXPECT_EQ(Format("{0} {1}", {ScriptBox(true), ScriptBox(false)}), "True False");
    EXPECT_EQ(Format("{0}", {ScriptBox(u'Z')}), "Z");
    EXPECT_EQ(Format("{0:N0}", {ScriptBox(FormatTest::Color::Red)}), "3") << "an enumeration as its number";
}

TEST(ScriptCompositeFormat, NumbersFollowTheStandardFormatStrings)
{
    const NumberCase cases[] = {
        // Floats keep seven significant digits, doubles fifteen.
        {"{0}", [] { return ScriptBox(1.5f); }, "1.5"},
        {"{0}", [] { return ScriptBox(0.1f); }, "0.1"},
        {"{0}", [] { return ScriptBox(1.0f / 3.0f); }, "0.3333333"},
        {"{0}", [] { return ScriptBox(1234567.0f); }, "1234567"},
        {"{0}", [] { return ScriptBox(12345678.0f); }, "1.234568E+07"},
        {"{0}", [] { return ScriptBox(1e10f); }, "1E+10"},
        {"{0}", [] { return ScriptBox(0.0001f); }, "0.0001"},
        {"{0}", [] { return ScriptBox(0.00001f); }, "1E-05"},
        {"{0}", [] { return ScriptBox(-0.0f); }, "0"},
        {"{0}", [] { return ScriptBox(0.1); }, "0.1"},
        {"{0}", [] { return ScriptBox(1.0 / 3.0); }, "0.333333333333333"},
        {"{0}", [] { return ScriptBox(std::numeric_limits<float>::quiet_NaN()); }, "NaN"},
        {"{0}", [] { return ScriptBox(std::numeric_limits<float>::infinity()); }, "Infinity"},
        {"{0}", [] { return ScriptBox(-std::numeric_limits<double>::infinity()); }, "-Infinity"},
        {"{0:g3}", [] { return ScriptBox(12345.0f); }, "1.23e+04"},
        {"{0:R}", [] { return ScriptBox(0.1f); }, "0.1"},
        {"{0:R}", [] { return ScriptBox(16777217.0); }, "16777217"},
        // Fixed point rounds the seven kept digits half away from zero.
        {"{0:F1}", [] { return ScriptBox(1.05f); }, "1.1"},
        {"{0:F1}", [] { return ScriptBox(-1.25f); }, "-1.3"},
        {"{0:F2}", [] { return ScriptBox(2.0f); }, "2.00"},
        {"{0:F}", [] { return ScriptBox(3.14159f); }, "3.14"},
        {"{0:F0}", [] { return ScriptBox(0.5f); }, "1"},
        {"{0:F1}", [] { return ScriptBox(-0.04f); }, "0.0"},
        {"{0:F3}", [] { return ScriptBox(0.00012f); }, "0.000"},
        {"{0:F1}", [] { return ScriptBox(999.96f); }, "1000.0"},
        {"{0:N2}", [] { return ScriptBox(1234567.891); }, "1,234,567.89"},
        {"{0:N0}", [] { return ScriptBox(-1234); }, "-1,234"},
        {"{0:E2}", [] { return ScriptBox(1234.5); }, "1.23E+003"},
        {"{0:e}", [] { return ScriptBox(-0.00015f); }, "-1.500000e-004"},
        {"{0:P1}", [] { return ScriptBox(0.125); }, "12.5 %"},
        // Integers.
        {"{0}", [] { return ScriptBox(int32_t(-42)); }, "-42"},
        {"{0}", [] { return ScriptBox(std::numeric_limits<int64_t>::min()); }, "-9223372036854775808"},
        {"{0}", [] { return ScriptBox(std::numeric_limits<uint32_t>::max()); }, "4294967295"},
        {"{0:D5}", [] { return ScriptBox(int32_t(42)); }, "00042"},
        {"{0:D5}", [] { return ScriptBox(int32_t(-42)); }, "-00042"},
        {"{0:X}", [] { return ScriptBox(int32_t(255)); }, "FF"},
        {"{0:x8}", [] { return ScriptBox(int32_t(-1)); }, "ffffffff"},
        {"{0:X4}", [] { return ScriptBox(int16_t(-2)); }, "FFFE"},
        {"{0:F2}", [] { return ScriptBox(int32_t(5)); }, "5.00"},
        {"{0:G2}", [] { return ScriptBox(int32_t(12345)); }, "1.2E+04"},
        {"{0,6:D2}", [] { return ScriptBox(uint8_t(7)); }, "    07"},
    };
    for (const NumberCase& c : cases)
        EXPECT_EQ(Format(c.format, {c.value()}), c.expected) << c.format << " -> " << c.expected;
}

TEST(ScriptCompositeFormat, NumbersAreTheSameUnderACommaDecimalLocale)
{
    ScopedCommaDecimalLocale german;
    NUVEX_NEED_COMMA_LOCALE(german);
    const NumberCase cases[] = {
        {"{0}", [] { return ScriptBox(1.5f); }, "1.5"},
        {"{0}", [] { return ScriptBox(1.0 / 3.0); }, "0.333333333333333"},
        {"{0}", [] { return ScriptBox(12345678.0f); }, "1.234568E+07"},
        {"{0:R}", [] { return ScriptBox(0.1); }, "0.1"},
        {"{0:R}", [] { return ScriptBox(0.1f); }, "0.1"},
        {"{0:F2}", [] { return ScriptBox(2.0f); }, "2.00"},
        {"{0:N2}", [] { return ScriptBox(1234567.891); }, "1,234,567.89"},
        {"{0:E2}", [] { return ScriptBox(1234.5); }, "1.23E+003"},
        {"{0:P1}", [] { return ScriptBox(0.125); }, "12.5 %"},
        {"{0:g3}", [] { return ScriptBox(12345.0f); }, "1.23e+04"},
    };
    for (const NumberCase& c : cases)
        EXPECT_EQ(Format(c.format, {c.value()}), c.expected) << c.format << " under " << german.Name();
}

TEST(ScriptCompositeFormat, ObjectsUseTheirRegisteredTextForms)
{
    FormatTest::Point point = {3, 4};
    EXPECT_EQ(Format("{0}", {ScriptBox(point)}), "<3,4>");
    EXPECT_EQ(Format("{0:abc}", {ScriptBox(point)}), "<abc>") << "the format string goes to ToString(string)";
    EXPECT_EQ(Format("{0}", {ScriptingObjectNew(ScriptingClassOf<FormatTest::Plain>())}), "FormatTest.Plain")
        << "without a ToString the class's full name";
    EXPECT_EQ(RaisedBy([] { Format("{0}", {ScriptingObjectNew(ScriptingClassOf<FormatTest::Thrower>())}); }),
              "InvalidOperationException: no text");
}

TEST(ScriptCompositeFormat, MalformedFormatsRaiseTheClassLibraryErrors)
{
    const std::string badFormat = "FormatException: Input string was not in a correct format.";
    const std::string badIndex =
        "FormatException: Index (zero based) must be greater than or equal to zero and less than the size of the argument list.";
    ScriptingObjectPtr one = ScriptBox(int32_t(1));
    const struct
    {
        const char* format;
        std::string expected;
    } cases[] = {
        {"{0", badFormat},   {"0}", badFormat},        {"{a}", badFormat},  {"{}", badFormat},
        {"{0,}", badFormat}, {"{0:F1", badFormat},     {"{0 x}", badFormat}, {"{1}", badIndex},
        {"{0:Q}", "FormatException: Format specifier was invalid."},
        {"{0:0.00}", "FormatException: Format specifier was invalid."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RaisedBy([&] { Format(c.format, {one}); }), c.expected) << c.format;
    EXPECT_EQ(RaisedBy([] { Format("{0:D}", {ScriptBox(1.5f)}); }), "FormatException: Format specifier was invalid.")
        << "D is for integers";
    EXPECT_EQ(RaisedBy([] { ScriptStringFormat(static_cast<ScriptingStringPtr>(nullptr), CompositeFormatArgs({})); }),
              "ArgumentNullException: Value cannot be null. (format)");
    EXPECT_EQ(RaisedBy([] { ScriptStringFormat("x", nullptr); }), "ArgumentNullException: Value cannot be null. (args)");
}

TEST(ScriptCompositeFormat, ObjectToStringGivesTheFormatItemText)
{
    EXPECT_EQ(ScriptingStringToUtf8(ScriptObjectToString(ScriptBox(2.5f))), "2.5");
    ScriptingStringPtr text = ScriptingStringNew("same");
    EXPECT_EQ(ScriptObjectToString(text), text) << "a string is its own text";
    EXPECT_EQ(ScriptingStringToUtf8(ScriptObjectToString(nullptr)), "");
    FormatTest::Point point = {-1, 2};
    EXPECT_EQ(ScriptingStringToUtf8(ScriptObjectToString(ScriptBox(point))), "<-1,2>");
}
