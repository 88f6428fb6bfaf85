#include <gtest/gtest.h>
#include <cstddef>
#include <cstring>
#include <string>
#include "ScriptApi/Core/CoreTestSupport.h"
#include "ScriptApi/Core/Input.h"

using NuvexEngine::Input;
using NuvexEngine::KeyCode;
using NuvexEngine::Touch;
using NuvexEngine::Vector2;
using NuvexEngine::Vector3;
using ScriptApiTestSupport::RaisedBy;
using ScriptApiTestSupport::Utf8;

namespace
{
// Natives that stand in for the engine's: they record what they were given
// and fill only what a test asks them to.
struct InputTestNatives
{
    int gyroIndexCalls = 0;
    int32_t lastKey = -1;
    std::string lastCall;
    int32_t touchCount = 0;
    bool touchFillsOnlyTheId = true;
    int32_t compositionMode = 0;
    Vector2 cursor;
    bool resetCalled = false;
};
InputTestNatives g_InputTestNatives;

void RegisterInputTestNatives()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    AddInternalCall("NuvexEngine.Input::mainGyroIndex_Internal", reinterpret_cast<const void*>(+[]() -> int32_t {
                        ++g_InputTestNatives.gyroIndexCalls;
                        return 3;
                    }));
    AddInternalCall("NuvexEngine.Input::GetKeyInt", reinterpret_cast<const void*>(+[](int32_t key) -> bool {
                        g_InputTestNatives.lastKey = key;
                        g_InputTestNatives.lastCall = "GetKeyInt";
                        if (key != 0 && (key < 1 || key > 669))
                            ScriptingRaiseArgumentException("Invalid KeyCode enum.");
                        return key == 97;
                    }));
    AddInternalCall("NuvexEngine.Input::GetKeyDownInt", reinterpret_cast<const void*>(+[](int32_t key) -> bool {
                        g_InputTestNatives.lastKey = key;
                        g_InputTestNatives.lastCall = "GetKeyDownInt";
                        return false;
                    }));
    AddInternalCall("NuvexEngine.Input::GetKeyUpInt", reinterpret_cast<const void*>(+[](int32_t key) -> bool {
                        g_InputTestNatives.lastKey = key;
                        g_InputTestNatives.lastCall = "GetKeyUpInt";
                        return true;
                    }));
    AddInternalCall("NuvexEngine.Input::INTERNAL_get_mousePosition",
                    reinterpret_cast<const void*>(+[](Vector3* out) { out->x = 5.0f; }));  // y and z left alone
    AddInternalCall("NuvexEngine.Input::INTERNAL_get_mouseScrollDelta",
                    reinterpret_cast<const void*>(+[](Vector2* out) { out->y = -2.0f; }));
    AddInternalCall("NuvexEngine.Input::get_touchCount", reinterpret_cast<const void*>(+[]() -> int32_t { return g_InputTestNatives.touchCount; }));
    AddInternalCall("NuvexEngine.Input::INTERNAL_CALL_GetTouch", reinterpret_cast<const void*>(+[](int32_t index, Touch* out) {
                        if (index < 0 || index >= g_InputTestNatives.touchCount)
                            ScriptingRaiseArgumentException("Index out of bounds.");
                        out->fingerId = index + 40;
                        if (!g_InputTestNatives.touchFillsOnlyTheId)
                            out->azimuthAngle = 1.5f;
                    }));
    AddInternalCall("NuvexEngine.Input::get_imeCompositionMode",
                    reinterpret_cast<const void*>(+[]() -> int32_t { return g_InputTestNatives.compositionMode; }));
    AddInternalCall("NuvexEngine.Input::set_imeCompositionMode",
                    reinterpret_cast<const void*>(+[](int32_t mode) { g_InputTestNatives.compositionMode = mode; }));
    AddInternalCall("NuvexEngine.Input::INTERNAL_get_compositionCursorPos",
                    reinterpret_cast<const void*>(+[](Vector2* out) { *out = g_InputTestNatives.cursor; }));
    AddInternalCall("NuvexEngine.Input::INTERNAL_set_compositionCursorPos",
                    reinterpret_cast<const void*>(+[](Vector2* in) { g_InputTestNatives.cursor = *in; }));
    AddInternalCall("NuvexEngine.Input::get_compositionString",
                    reinterpret_cast<const void*>(+[]() -> ScriptingStringPtr { return ScriptingStringNew("kana"); }));
    AddInternalCall("NuvexEngine.Input::ResetInputAxes", reinterpret_cast<const void*>(+[] { g_InputTestNatives.resetCalled = true; }));
}

class InputTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterInputTestNatives();
        g_InputTestNatives.lastKey = -1;
        g_InputTestNatives.lastCall.clear();
        g_InputTestNatives.touchCount = 0;
        g_InputTestNatives.touchFillsOnlyTheId = true;
    }
};
}  // namespace

TEST(Touch, IsSeventeenFieldsAtTheirOffsets)
{
    static_assert(sizeof(Touch) == 68);
    const struct
    {
        const char* name;
        size_t offset;
    } fields[] = {{"fingerId", 0},        {"position", 4},       {"rawPosition", 12},     {"positionDelta", 20},
                  {"timeDelta", 28},      {"tapCount", 32},      {"phase", 36},           {"type", 40},
                  {"pressure", 44},       {"maximumPossiblePressure", 48},                {"radius", 52},
                  {"radiusVariance", 56}, {"altitudeAngle", 60}, {"azimuthAngle", 64}};
    EXPECT_EQ(offsetof(Touch, position), 4u);
    EXPECT_EQ(offsetof(Touch, azimuthAngle), 64u);
    ScriptingClassPtr klass = ScriptingClassFromName("NuvexEngine.CoreModule.dll", "NuvexEngine", "Touch");
    ASSERT_NE(klass, nullptr);
    for (const auto& f : fields)
    {
        ScriptingFieldPtr field = ScriptingClassGetField(klass, f.name);
        ASSERT_NE(field, nullptr) << f.name;
        // Field offsets of a value type count the object header, as boxed.
        EXPECT_EQ(ScriptingFieldGetOffset(field) - kScriptingObjectHeaderSize, static_cast<int>(f.offset)) << f.name;
    }
}

TEST_F(InputTest, KeyQueriesPassTheCodeAsAnInteger)
{
    EXPECT_TRUE(Input::GetKey(static_cast<KeyCode>(97)));
    EXPECT_EQ(g_InputTestNatives.lastCall, "GetKeyInt");
    EXPECT_FALSE(Input::GetKeyDown(static_cast<KeyCode>(98)));
    EXPECT_EQ(g_InputTestNatives.lastCall, "GetKeyDownInt");
    EXPECT_EQ(g_InputTestNatives.lastKey, 98);
    EXPECT_TRUE(Input::GetKeyUp(static_cast<KeyCode>(99)));
    EXPECT_EQ(g_InputTestNatives.lastCall, "GetKeyUpInt");
    EXPECT_FALSE(Input::GetKey(KeyCode::None)) << "key code 0 answers false without raising";
    EXPECT_EQ(RaisedBy([] { Input::GetKey(static_cast<KeyCode>(670)); }), "ArgumentException: Invalid KeyCode enum.")
        << "the native's exception reaches the caller unchanged";
}

TEST_F(InputTest, ValueResultsStartCleared)
{
    const Vector3 position = Input::get_mousePosition();
    EXPECT_TRUE(position.Equals(Vector3(5.0f, 0.0f, 0.0f)));
    const Vector2 scroll = Input::get_mouseScrollDelta();
    EXPECT_TRUE(scroll.Equals(Vector2(0.0f, -2.0f)));
}

TEST_F(InputTest, GetTouchZeroesTheRecordBeforeEveryRead)
{
    g_InputTestNatives.touchCount = 2;
    g_InputTestNatives.touchFillsOnlyTheId = false;
    Touch first = Input::GetTouch(0);
    EXPECT_EQ(first.fingerId, 40);
    EXPECT_EQ(first.azimuthAngle, 1.5f);

    g_InputTestNatives.touchFillsOnlyTheId = true;
    const Touch second = Input::GetTouch(1);
    unsigned char expected[sizeof(Touch)] = {};
    const int32_t id = 41;
    std::memcpy(expected, &id, 4);
    EXPECT_EQ(std::memcmp(&second, expected, sizeof(Touch)), 0) << "no stale data from the earlier read";

    EXPECT_EQ(RaisedBy([] { Input::GetTouch(2); }), "ArgumentException: Index out of bounds.");
    EXPECT_EQ(Input::get_touchCount(), 2);
}

TEST_F(InputTest, CompositionStateGoesThroughItsNatives)
{
    Input::set_imeCompositionMode(1);
    EXPECT_EQ(Input::get_imeCompositionMode(), 1);
    Input::set_compositionCursorPos(Vector2(4.0f, 8.0f));
    EXPECT_TRUE(Input::get_compositionCursorPos().Equals(Vector2(4.0f, 8.0f)));
    EXPECT_EQ(Utf8(Input::get_compositionString()), "kana");
    Input::ResetInputAxes();
    EXPECT_TRUE(g_InputTestNatives.resetCalled);
}

TEST_F(InputTest, TheMainGyroscopeIsMadeOnceWithTheNativeIndex)
{
    const int callsBefore = g_InputTestNatives.gyroIndexCalls;
    NuvexEngine::Gyroscope* first = Input::get_mainGyroscope();
    NuvexEngine::Gyroscope* second = Input::get_mainGyroscope();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    EXPECT_EQ(first->m_GyroIndex, 3);
    EXPECT_LE(g_InputTestNatives.gyroIndexCalls - callsBefore, 1) << "the index is asked for once";
}

TEST_F(InputTest, MissingNativesRaiseWithTheirBindingName)
{
    EXPECT_EQ(RaisedBy([] { Input::get_deviceOrientation(); }),
              "MissingMethodException: NuvexEngine.Input::get_deviceOrientation()");
}
