#include "Runtime/Scripting/Serialization/ScriptFieldEngineTypes.h"

#include "Runtime/Scripting/Serialization/ScriptFieldTestFixture.h"
#include "Runtime/Scripting/Serialization/ScriptFieldTransfer.h"

using namespace ScriptFieldTest;

namespace
{
class ScriptFieldEngineTypesTest : public ScriptFieldFixture
{
};

void EngineTypesTestCurve(StoredBytes& bytes, float time, float value)
{
    bytes.Int32(1).Float(time).Float(value).Float(0).Float(0).Int32(0).Float(1.0f / 3).Float(1.0f / 3);
    bytes.Int32(2).Int32(2).Int32(4);  // pre- and post-infinity, rotation order
}

void EngineTypesTestGradient(StoredBytes& bytes, float red)
{
    for (int i = 0; i < 8; ++i)
        bytes.Float(red).Float(0).Float(0).Float(1);
    for (int i = 0; i < 16; ++i)
        bytes.Int16(i < 8 ? static_cast<int16_t>(i * 1000) : 0);
    bytes.Byte(3).Byte(2).Align().Int32(1);
}

void EngineTypesTestStyle(StoredBytes& bytes, const char* name, int32_t fontSize)
{
    bytes.Text(name).Align();
    for (int i = 0; i < 8; ++i)
        bytes.Reference(0).Float(0.5f).Float(0.5f).Float(0.5f).Float(1);
    for (int i = 0; i < 16; ++i)
        bytes.Int32(i);
    bytes.Reference(0).Int32(fontSize).Int32(1).Int32(2);
    bytes.Byte(1).Byte(0).Align();
    bytes.Int32(3).Int32(4).Float(1).Float(2).Float(30).Float(40);
    bytes.Byte(0).Byte(1).Align();
}
}  // namespace

TEST_F(ScriptFieldEngineTypesTest, NullFieldsGetNewObjectsHoldingTheStoredValues)
{
    StoredBytes bytes;
    EngineTypesTestCurve(bytes, 0.5f, 2.0f);
    EngineTypesTestGradient(bytes, 0.25f);
    bytes.Int32(1).Int32(2).Int32(3).Int32(4);
    EngineTypesTestStyle(bytes, "single", 12);
    bytes.Int32(2);
    EngineTypesTestStyle(bytes, "first", 13);
    EngineTypesTestStyle(bytes, "second", 14);
    bytes.Align();
    bytes.Int32(1).Int32(5).Int32(6).Int32(7).Int32(8).Align();  // offsets
    bytes.Int32(0).Align();                                     // curves
    Game::EngineTypes* types = ScriptNew<Game::EngineTypes>();
    const uint64_t end = ReadScriptObject(bytes.Get(), types, ScriptingClassOf<Game::EngineTypes>());
    EXPECT_EQ(end, bytes.Get().size());

    ASSERT_NE(types->curve, nullptr);
    ASSERT_NE(types->curve->m_Ptr, nullptr);
    ASSERT_EQ(types->curve->Peer()->GetKeyCount(), 1);
    EXPECT_EQ(types->curve->Peer()->GetKey(0).time, 0.5f);
    EXPECT_EQ(types->curve->Peer()->GetKey(0).value, 2.0f);
    EXPECT_EQ(types->curve->Peer()->GetRotationOrder(), 4);
    ASSERT_NE(types->gradient, nullptr);
    EXPECT_EQ(types->gradient->Peer()->key[0].r, 0.25f);
    EXPECT_EQ(types->gradient->Peer()->m_NumColorKeys, 3);
    ASSERT_NE(types->offset, nullptr);
    EXPECT_EQ(types->offset->Peer()->left, 1);
    EXPECT_EQ(types->offset->Peer()->bottom, 4);
    ASSERT_NE(types->style, nullptr);
    const GUIStyle& style = *types->style->Peer();
    EXPECT_STREQ(style.name.c_str(), "single");
    EXPECT_EQ(style.states[7].textColor.r, 0.5f);
    EXPECT_EQ(style.overflow.bottom, 15);
    EXPECT_EQ(style.fontSize, 12);
    EXPECT_TRUE(style.wordWrap);
    EXPECT_FALSE(style.richText);
    EXPECT_EQ(style.fixedHeight, 40.0f);
    EXPECT_TRUE(style.stretchHeight);
    ASSERT_NE(types->styles, nullptr);
    ASSERT_EQ(types->styles->Length(), 2);
    EXPECT_EQ((*types->styles)[1]->Peer()->fontSize, 14);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"InternalOnAfterDeserialize single", "InternalOnAfterDeserialize first",
                                                 "InternalOnAfterDeserialize second"}))
        << "once per style, array elements in index order";
    ASSERT_NE(types->offsets, nullptr);
    EXPECT_EQ((*types->offsets)[0]->Peer()->top, 7);
    ASSERT_NE(types->curves, nullptr);
    EXPECT_EQ(types->curves->Length(), 0);
}

TEST_F(ScriptFieldEngineTypesTest, ExistingObjectsAreOverwrittenInPlace)
{
    Game::EngineTypes* types = ScriptNew<Game::EngineTypes>();
    Engine::RectOffset* offset = ScriptNew<Engine::RectOffset>();
    types->offset = offset;
    ScriptingObjectPtr slot = offset;
    const ::RectOffset value{9, 8, 7, 6};
    CopyScriptValueFromNative(slot, ScriptingClassOf<Engine::RectOffset>(), value);
    EXPECT_EQ(slot, offset);
    EXPECT_EQ(offset->Peer()->right, 8);
    ::RectOffset back{};
    CopyScriptValueToNative(slot, ScriptingClassOf<Engine::RectOffset>(), back);
    EXPECT_EQ(back.bottom, 6);
}

TEST_F(ScriptFieldEngineTypesTest, CopiesToNativeCreateMissingObjectsButNotElements)
{
    ScriptingObjectPtr slot = nullptr;
    ::RectOffset value{1, 1, 1, 1};
    CopyScriptValueToNative(slot, ScriptingClassOf<Engine::RectOffset>(), value);
    ASSERT_NE(slot, nullptr) << "a writing backend leaves a new default object in a null field";
    EXPECT_EQ(value.left, 0);

    ScriptingArrayOf<Engine::Gradient*>* gradients = ScriptNewArray<Engine::Gradient*>(3);
    (*gradients)[0] = ScriptNew<Engine::Gradient>();
    (*gradients)[2] = ScriptNew<Engine::Gradient>();
    (*gradients)[0]->Peer()->m_Mode = 1;
    dynamic_array<::Gradient> natives(kMemTempAlloc);
    CopyScriptArrayToNative(gradients->AsArray(), natives);
    ASSERT_EQ(natives.size(), 3u);
    EXPECT_EQ(natives[0].m_Mode, 1);
    EXPECT_EQ(natives[1].m_Mode, ::Gradient().m_Mode) << "a null element is written as a default value";
    EXPECT_EQ((*gradients)[1], nullptr) << "and stays null";
}

TEST_F(ScriptFieldEngineTypesTest, StringConversions)
{
    EXPECT_STREQ(ScriptStringToEngineString(nullptr).c_str(), "");
    ScriptingArrayOf<ScriptingStringPtr>* strings = ScriptNewArray<ScriptingStringPtr>(2);
    (*strings)[0] = ScriptingStringNew("left");
    dynamic_array<core::string> engine(kMemTempAlloc);
    ScriptStringArrayToEngineStrings(strings->AsArray(), engine);
    ASSERT_EQ(engine.size(), 2u);
    EXPECT_STREQ(engine[0].c_str(), "left");
    EXPECT_STREQ(engine[1].c_str(), "") << "a null managed string is an empty engine string";

    ScriptArrayRef reference = {strings->AsArray(), 2};
    EngineStringsToScriptStringArray(reference, ScriptingCorlibClassChecked("System", "String"), engine);
    EXPECT_EQ(reference.array, strings->AsArray()) << "the array is kept when the count equals";
    EXPECT_EQ(ScriptingStringToUtf8((*strings)[0]), "left");
    ASSERT_NE((*strings)[1], nullptr);
}
