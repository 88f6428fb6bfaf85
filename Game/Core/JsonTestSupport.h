#pragma once
// The JSON tests' set-up: the engine's JSON utility installed behind its
// binding names, and a serializable save record. The record is registered
// in JsonReaderTests.cpp.
#include <gtest/gtest.h>
#include <string>
#include "Game/Core/GameScriptClass.h"
#include "Modules/JSONSerialize/JsonUtility.h"
#include "Runtime/Logging/LogAssert.h"
#include "Runtime/Scripting/CoreScriptingClasses.h"
#include "Runtime/Scripting/Serialization/ScriptFieldCommands.h"
#include "Runtime/Testing/LogCapture.h"

namespace JsonTest
{
class SaveSlot : public ScriptingObject
{
public:
    int32_t level;
    ScriptingStringPtr title;
    float volume;
};

class JsonFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterJsonUtilityInternalCalls();
        // The core class table is built once, with the handler tables;
        // this test executable has none of its engine classes, which the
        // build would report line by line.
        {
            LogCapture quiet;
            SetLogConsoleCallback(&Silence);
            GetCoreScriptingClasses();
            BuildJSONTransferBackends();
            SetLogConsoleCallback(nullptr);
        }
        // The game's assembly counts as a loaded script assembly, as the
        // script manager answers in the player: records nested in records
        // (arrays of entries) are then read and written.
        static const ScriptFieldScriptManagerSeam s_Seam{&IsGameImage, nullptr};
        SetScriptFieldScriptManagerSeam(&s_Seam);
    }
    void TearDown() override { SetScriptFieldScriptManagerSeam(nullptr); }

    static bool IsGameImage(ScriptingImagePtr image)
    {
        return image != nullptr && image == ScriptingAssemblyOpen(NUVEX_GAME_ASSEMBLY);
    }

    static SaveSlot* MakeSlot(int32_t level, const char* title)
    {
        SaveSlot* slot = ScriptNew<SaveSlot>();
        slot->level = level;
        slot->title = ScriptingStringNew(title);
        slot->volume = 0.5f;
        return slot;
    }

    static bool Silence(int, const char*, va_list) { return false; }

    // "<exception class>: <message>" of what body raises, "" when nothing.
    template<class F>
    static std::string Raised(F body)
    {
        try
        {
            body();
        }
        catch (const ScriptingManagedException& e)
        {
            return std::string(ScriptingClassGetName(ScriptingObjectGetClass(e.GetException()))) + ": " +
                   ScriptingExceptionGetMessage(e.GetException());
        }
        return "";
    }
};
}  // namespace JsonTest
