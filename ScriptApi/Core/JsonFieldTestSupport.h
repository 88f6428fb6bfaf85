#pragma once
// Test support: the JSON utility over script classes of the core module
// (the script-field tables and the JSON backends installed for one test),
// and a game class holding a curve and a gradient field.
#include <string>
#include "Modules/JSONSerialize/JsonUtility.h"
#include "Runtime/BaseClasses/ObjectModelForTests.h"
#include "Runtime/ScriptBindings/MainThreadRelease.h"
#include "Runtime/Scripting/CoreScriptingClasses.h"
#include "Runtime/Scripting/ScriptClassLibrary.h"
#include "Runtime/Scripting/ScriptingApi.h"
#include "Runtime/Scripting/Serialization/ScriptFieldCommands.h"
#include "ScriptApi/Core/AnimationCurve.h"
#include "ScriptApi/Core/Gradient.h"

namespace JsonFieldTestSupport
{
constexpr const char* kGameAssembly = "ScriptApi.JsonTests.dll";

class Holder : public ScriptingObject
{
public:
    NuvexEngine::AnimationCurve* curve;
    NuvexEngine::Gradient* gradient;
};

inline bool IsScriptImage(ScriptingImagePtr image)
{
    return image != nullptr && (image == ScriptingAssemblyOpen(kGameAssembly) || image == ScriptingAssemblyOpen("NuvexEngine.CoreModule.dll"));
}
inline int32_t FindNoScript(ScriptingClassPtr)
{
    return 0;
}

// Installs the tables for the life of the object.
class Scope
{
public:
    Scope()
    {
        objecttests::LogCapture quiet;  // the core table reports the classes this executable lacks
        ReleaseCoreScriptingClasses();
        GetCoreScriptingClasses();
        static const ScriptFieldScriptManagerSeam s_Seam{&IsScriptImage, &FindNoScript};
        SetScriptFieldScriptManagerSeam(&s_Seam);
        ClearScriptFieldCallbackTables();
        RegisterScriptFieldCallbackTables();
        BuildJSONTransferBackends();
    }
    ~Scope()
    {
        ClearScriptFieldCallbackTables();
        SetScriptFieldScriptManagerSeam(nullptr);
        ReleaseCoreScriptingClasses();
    }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

    static std::string ToJson(ScriptingObjectPtr object) { return ScriptingStringToUtf8(ToJsonInternal(object, false)); }
    static void FromJson(const char* text, ScriptingObjectPtr object) { FromJsonInternal(ScriptingStringNew(text), object, nullptr); }
    // Frees a curve's or gradient's native data now (a test process ends
    // before the collector would finalise it).
    static void Release(ScriptingObjectPtr object)
    {
        if (object == nullptr)
            return;
        object->Finalize();
        ScriptGCSuppressFinalize(object);
        ProcessPendingMainThreadReleases();
    }
};
}  // namespace JsonFieldTestSupport
