#include <gtest/gtest.h>
#include <bit>
#include <cmath>
#include <limits>
#include <string>
#include <vector>
#include "Runtime/Scripting/ScriptingApi.h"
#include "ScriptApi/Core/Behaviour.h"
#include "ScriptApi/Core/Debug.h"
#include "ScriptApi/Core/YieldInstruction.h"
#include "ScriptApi/SharedInternals/ScriptApiTestSupport.h"

using ScriptApiTestSupport::RaisedBy;

namespace CodeBehaviourTestScripts
{
// A game script.
class Shortstop : public NuvexEngine::CodeBehaviour
{
};
// An enumerator a game script hands to StartCoroutine.
class Windup : public ScriptingObject, public ScriptingIEnumerator
{
public:
    bool MoveNext() override { return false; }
    ScriptingObjectPtr get_Current() override { return nullptr; }
    void Reset() override {}
};
// What the recording handler saw (kept outside the script object: the
// collector frees script objects without running their destructors).
struct RecordedLog
{
    std::vector<NuvexEngine::LogType> types;
    std::vector<std::string> texts;
};
inline RecordedLog& Recorded()
{
    static RecordedLog s_Recorded;
    return s_Recorded;
}
// Stands in for the default logger's handler: records what the logger hands on.
class RecordingLogHandler : public ScriptingObject, public NuvexEngine::ILogHandler
{
public:
    void LogFormat(NuvexEngine::LogType logType, NuvexEngine::Object*, ScriptingStringPtr, ScriptingObjectArray* args) override
    {
        Recorded().types.push_back(logType);
        Recorded().texts.push_back(args != nullptr && args->Length() > 0
                                       ? ScriptingStringToUtf8(reinterpret_cast<ScriptingStringPtr>((*args)[0]))
                                       : std::string());
    }
    void LogException(ScriptingExceptionObject*, NuvexEngine::Object*) override {}
};
}  // namespace CodeBehaviourTestScripts

NUVEX_SCRIPT_CLASS(CodeBehaviourTestScripts::Shortstop, NuvexEngine::CodeBehaviour, "ScriptApiCore.Tests.dll", "CodeBehaviourTests",
                   "Shortstop");
NUVEX_SCRIPT_CLASS(CodeBehaviourTestScripts::Windup, ScriptingObject, "ScriptApiCore.Tests.dll", "CodeBehaviourTests", "Windup");
NUVEX_SCRIPT_IMPLEMENTS(CodeBehaviourTestScripts::Windup, ScriptingIEnumerator);
NUVEX_SCRIPT_CLASS(CodeBehaviourTestScripts::RecordingLogHandler, ScriptingObject, "ScriptApiCore.Tests.dll", "CodeBehaviourTests",
                   "RecordingLogHandler");
NUVEX_SCRIPT_IMPLEMENTS(CodeBehaviourTestScripts::RecordingLogHandler, NuvexEngine::ILogHandler);

namespace
{
// The engine's side, standing in: each native notes its call; whether the
// object is a script component is the test's answer.
std::vector<std::string>& CodeBehaviourTestCalls()
{
    static std::vector<std::string> s_Calls;
    return s_Calls;
}
bool& CodeBehaviourTestAnswerIsScript()
{
    static bool s_IsScript = true;
    return s_IsScript;
}
std::string CodeBehaviourTestText(ScriptingStringPtr text)
{
    return text != nullptr ? ScriptingStringToUtf8(text) : std::string("null");
}
void CodeBehaviourTestNote(const std::string& call)
{
    CodeBehaviourTestCalls().push_back(call);
}

bool CodeBehaviourTestIsInvokingAll(ScriptingObjectPtr) { CodeBehaviourTestNote("IsInvokingAll"); return true; }
void CodeBehaviourTestCancelInvokeAll(ScriptingObjectPtr) { CodeBehaviourTestNote("CancelInvokeAll"); }
void CodeBehaviourTestInvokeDelayed(ScriptingObjectPtr, ScriptingStringPtr name, float time, float repeatRate)
{
    CodeBehaviourTestNote("InvokeDelayed(" + CodeBehaviourTestText(name) + "," + std::to_string(time) + "," +
                          (std::isnan(repeatRate) ? std::string("nan") : std::to_string(repeatRate)) + ")");
}
void CodeBehaviourTestCancelInvoke(ScriptingObjectPtr, ScriptingStringPtr name) { CodeBehaviourTestNote("CancelInvoke(" + CodeBehaviourTestText(name) + ")"); }
bool CodeBehaviourTestIsInvoking(ScriptingObjectPtr, ScriptingStringPtr name)
{
    CodeBehaviourTestNote("IsInvoking(" + CodeBehaviourTestText(name) + ")");
    return false;
}
bool CodeBehaviourTestIsScript(ScriptingObjectPtr)
{
    CodeBehaviourTestNote("IsObjectCodeBehaviour");
    return CodeBehaviourTestAnswerIsScript();
}
ScriptingObjectPtr CodeBehaviourTestCoroutine()
{
    return ScriptingObjectNew(ScriptingClassOf<NuvexEngine::Coroutine>());
}
ScriptingObjectPtr CodeBehaviourTestStartByName(ScriptingObjectPtr, ScriptingStringPtr name, ScriptingObjectPtr value)
{
    CodeBehaviourTestNote("StartCoroutineManaged(" + CodeBehaviourTestText(name) + "," + (value != nullptr ? "value" : "null") + ")");
    return CodeBehaviourTestCoroutine();
}
ScriptingObjectPtr CodeBehaviourTestStartEnumerator(ScriptingObjectPtr, ScriptingObjectPtr routine)
{
    CodeBehaviourTestNote(std::string("StartCoroutineManaged2(") + ScriptingClassGetName(ScriptingObjectGetClass(routine)) + ")");
    return CodeBehaviourTestCoroutine();
}
void CodeBehaviourTestStopHandle(ScriptingObjectPtr, ScriptingObjectPtr) { CodeBehaviourTestNote("StopCoroutineManaged"); }
void CodeBehaviourTestStopEnumerator(ScriptingObjectPtr, ScriptingObjectPtr) { CodeBehaviourTestNote("StopCoroutineFromEnumeratorManaged"); }
void CodeBehaviourTestStopByName(ScriptingObjectPtr, ScriptingStringPtr name) { CodeBehaviourTestNote("StopCoroutine(" + CodeBehaviourTestText(name) + ")"); }
void CodeBehaviourTestStopAll(ScriptingObjectPtr) { CodeBehaviourTestNote("StopAllCoroutines"); }
bool CodeBehaviourTestGetLayout(ScriptingObjectPtr) { CodeBehaviourTestNote("get_useGUILayout"); return true; }
void CodeBehaviourTestSetLayout(ScriptingObjectPtr, int32_t value) { CodeBehaviourTestNote("set_useGUILayout(" + std::to_string(value) + ")"); }
ScriptingStringPtr CodeBehaviourTestClassName(ScriptingObjectPtr) { return ScriptingStringNew("Shortstop"); }

class CodeBehaviourScript : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const struct
        {
            const char* name;
            const void* function;
        } natives[] = {
            {"NuvexEngine.CodeBehaviour::Internal_IsInvokingAll", reinterpret_cast<const void*>(&CodeBehaviourTestIsInvokingAll)},
            {"NuvexEngine.CodeBehaviour::Internal_CancelInvokeAll", reinterpret_cast<const void*>(&CodeBehaviourTestCancelInvokeAll)},
            {"NuvexEngine.CodeBehaviour::InvokeDelayed", reinterpret_cast<const void*>(&CodeBehaviourTestInvokeDelayed)},
            {"NuvexEngine.CodeBehaviour::CancelInvoke", reinterpret_cast<const void*>(&CodeBehaviourTestCancelInvoke)},
            {"NuvexEngine.CodeBehaviour::IsInvoking", reinterpret_cast<const void*>(&CodeBehaviourTestIsInvoking)},
            {"NuvexEngine.CodeBehaviour::IsObjectCodeBehaviour", reinterpret_cast<const void*>(&CodeBehaviourTestIsScript)},
            {"NuvexEngine.CodeBehaviour::StartCoroutineManaged", reinterpret_cast<const void*>(&CodeBehaviourTestStartByName)},
            {"NuvexEngine.CodeBehaviour::StartCoroutineManaged2", reinterpret_cast<const void*>(&CodeBehaviourTestStartEnumerator)},
            {"NuvexEngine.CodeBehaviour::StopCoroutineManaged", reinterpret_cast<const void*>(&CodeBehaviourTestStopHandle)},
            {"NuvexEngine.CodeBehaviour::StopCoroutineFromEnumeratorManaged",
             reinterpret_cast<const void*>(&CodeBehaviourTestStopEnumerator)},
            {"NuvexEngine.CodeBehaviour::StopCoroutine", reinterpret_cast<const void*>(&CodeBehaviourTestStopByName)},
            {"NuvexEngine.CodeBehaviour::StopAllCoroutines", reinterpret_cast<const void*>(&CodeBehaviourTestStopAll)},
            {"NuvexEngine.CodeBehaviour::get_useGUILayout", reinterpret_cast<const void*>(&CodeBehaviourTestGetLayout)},
            {"NuvexEngine.CodeBehaviour::set_useGUILayout", reinterpret_cast<const void*>(&CodeBehaviourTestSetLayout)},
            {"NuvexEngine.CodeBehaviour::GetScriptClassName", reinterpret_cast<const void*>(&CodeBehaviourTestClassName)},
        };
        for (const auto& native : natives)
            AddInternalCall(native.name, native.function);
        CodeBehaviourTestCalls().clear();
        CodeBehaviourTestAnswerIsScript() = true;
        m_Script = static_cast<NuvexEngine::CodeBehaviour*>(ScriptingObjectNew(ScriptingClassOf<CodeBehaviourTestScripts::Shortstop>()));
        m_Routine = static_cast<CodeBehaviourTestScripts::Windup*>(ScriptingObjectNew(ScriptingClassOf<CodeBehaviourTestScripts::Windup>()));
    }
    static std::vector<std::string> Calls() { return CodeBehaviourTestCalls(); }
    static ScriptingStringPtr Text(const char* text) { return ScriptingStringNew(text); }
    // The HResult of what `body` raised (0 when nothing was raised).
    template<typename F>
    static int32_t ResultOf(F body)
    {
        try
        {
            body();
        }
        catch (const ScriptingManagedException& e)
        {
            return static_cast<ScriptingExceptionObject*>(e.GetException())->m_HResult;
        }
        return 0;
    }

    NuvexEngine::CodeBehaviour* m_Script = nullptr;
    CodeBehaviourTestScripts::Windup* m_Routine = nullptr;
};
}  // namespace

TEST_F(CodeBehaviourScript, DelayedCallsForwardWithTheScriptAndARepeatRateOfZeroForInvoke)
{
    EXPECT_TRUE(m_Script->IsInvoking());
    m_Script->CancelInvoke();
    m_Script->Invoke(Text("Throw"), 1.5f);
    m_Script->InvokeRepeating(Text("Throw"), 1.5f, 0.0f);
    m_Script->CancelInvoke(Text("Throw"));
    EXPECT_FALSE(m_Script->IsInvoking(Text("Throw")));
    m_Script->Invoke(nullptr, 0.0f);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"IsInvokingAll", "CancelInvokeAll", "InvokeDelayed(Throw,1.500000,0.000000)",
                                                 "InvokeDelayed(Throw,1.500000,0.000000)", "CancelInvoke(Throw)",
                                                 "IsInvoking(Throw)", "InvokeDelayed(null,0.000000,0.000000)"}))
        << "a repeat rate of 0 schedules exactly as Invoke; a null name goes on to the engine";
}

TEST_F(CodeBehaviourScript, RepeatRatesAtOrBelowTheMinimumExceptZeroAreRefused)
{
    const float minimum = std::bit_cast<float>(0x3727C5ACu);
    EXPECT_EQ(minimum, 0.00001f);
    const struct
    {
        float rate;
        bool refused;
    } cases[] = {{0.0f, false},
                 {-0.0f, false},
                 {minimum, true},
                 {std::nextafter(minimum, 1.0f), false},
                 {0.0000101f, false},
                 {std::bit_cast<float>(0x3727C5ABu), true},
                 {-1.0f, true},
                 {-std::numeric_limits<float>::infinity(), true},
                 {std::numeric_limits<float>::quiet_NaN(), false},
                 {2.0f, false}};
    for (const auto& c : cases)
    {
        CodeBehaviourTestCalls().clear();
        if (c.refused)
        {
            EXPECT_EQ(RaisedBy([&] { m_Script->InvokeRepeating(Text("Pitch"), 1.0f, c.rate); }),
                      std::string("NuvexException: ") + NuvexEngine::CodeBehaviour::kRepeatRateMessage)
                << c.rate;
            EXPECT_EQ(ResultOf([&] { m_Script->InvokeRepeating(Text("Pitch"), 1.0f, c.rate); }), static_cast<int32_t>(0x80004003u));
            EXPECT_TRUE(Calls().empty()) << "nothing scheduled for " << c.rate;
        }
        else
        {
            m_Script->InvokeRepeating(Text("Pitch"), 1.0f, c.rate);
            EXPECT_EQ(Calls().size(), 1u) << c.rate;
        }
    }
}

TEST_F(CodeBehaviourScript, CoroutineMembersCheckTheirArgumentBeforeTheScriptComponent)
{
    CodeBehaviourTestAnswerIsScript() = false;
    const std::string missingName = std::string("NullReferenceException: ") + NuvexEngine::CodeBehaviour::kMissingMethodNameMessage;
    const std::string nullRoutine = std::string("NullReferenceException: ") + NuvexEngine::CodeBehaviour::kNullRoutineMessage;
    const std::string notScript = std::string("ArgumentException: ") + NuvexEngine::CodeBehaviour::kNotScriptComponentMessage;
    EXPECT_EQ(RaisedBy([&] { m_Script->StartCoroutine(static_cast<ScriptingStringPtr>(nullptr)); }), missingName);
    EXPECT_EQ(RaisedBy([&] { m_Script->StartCoroutine(Text("")); }), missingName);
    EXPECT_EQ(RaisedBy([&] { m_Script->StartCoroutine(Text(""), Text("value")); }), missingName);
    EXPECT_EQ(RaisedBy([&] { m_Script->StartCoroutine(static_cast<ScriptingIEnumerator*>(nullptr)); }), nullRoutine);
    EXPECT_EQ(RaisedBy([&] { m_Script->StartCoroutine_Auto(nullptr); }), nullRoutine);
    EXPECT_EQ(RaisedBy([&] { m_Script->StopCoroutine(static_cast<ScriptingIEnumerator*>(nullptr)); }), nullRoutine);
    EXPECT_EQ(RaisedBy([&] { m_Script->StopCoroutine(static_cast<NuvexEngine::Coroutine*>(nullptr)); }), nullRoutine);
    EXPECT_TRUE(Calls().empty()) << "the null checks come first";
    EXPECT_EQ(ResultOf([&] { m_Script->StartCoroutine(static_cast<ScriptingIEnumerator*>(nullptr)); }),
              static_cast<int32_t>(0x80004003u));

    auto* handle = static_cast<NuvexEngine::Coroutine*>(ScriptingObjectNew(ScriptingClassOf<NuvexEngine::Coroutine>()));
    EXPECT_EQ(RaisedBy([&] { m_Script->StartCoroutine(Text("Run")); }), notScript);
    EXPECT_EQ(RaisedBy([&] { m_Script->StartCoroutine(m_Routine); }), notScript);
    EXPECT_EQ(RaisedBy([&] { m_Script->StartCoroutine_Auto(m_Routine); }), notScript);
    EXPECT_EQ(RaisedBy([&] { m_Script->StopCoroutine(static_cast<ScriptingIEnumerator*>(m_Routine)); }), notScript);
    EXPECT_EQ(RaisedBy([&] { m_Script->StopCoroutine(handle); }), notScript);
    EXPECT_EQ(ResultOf([&] { m_Script->StopCoroutine(handle); }), static_cast<int32_t>(0x80070057u));
    EXPECT_EQ(Calls(), std::vector<std::string>(6, "IsObjectCodeBehaviour"));
}

TEST_F(CodeBehaviourScript, CoroutinesOfAScriptComponentReachTheEngine)
{
    EXPECT_NE(m_Script->StartCoroutine(Text("Run")), nullptr);
    EXPECT_NE(m_Script->StartCoroutine(Text("Run"), Text("fast")), nullptr);
    EXPECT_NE(m_Script->StartCoroutine(m_Routine), nullptr);
    EXPECT_NE(m_Script->StartCoroutine_Auto(m_Routine), nullptr);
    m_Script->StopCoroutine(static_cast<ScriptingIEnumerator*>(m_Routine));
    m_Script->StopCoroutine(static_cast<NuvexEngine::Coroutine*>(ScriptingObjectNew(ScriptingClassOf<NuvexEngine::Coroutine>())));
    m_Script->StopCoroutine(static_cast<ScriptingStringPtr>(nullptr));
    m_Script->StopAllCoroutines();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"IsObjectCodeBehaviour", "StartCoroutineManaged(Run,null)", "IsObjectCodeBehaviour",
                                                 "StartCoroutineManaged(Run,value)", "IsObjectCodeBehaviour",
                                                 "StartCoroutineManaged2(Windup)", "IsObjectCodeBehaviour",
                                                 "StartCoroutineManaged2(Windup)", "IsObjectCodeBehaviour",
                                                 "StopCoroutineFromEnumeratorManaged", "IsObjectCodeBehaviour", "StopCoroutineManaged",
                                                 "StopCoroutine(null)", "StopAllCoroutines"}))
        << "a name without an argument passes null; stopping by name goes straight to the engine";
}

TEST_F(CodeBehaviourScript, LayoutSwitchAndClassNameGoThroughTheEngine)
{
    EXPECT_TRUE(m_Script->get_useGUILayout());
    m_Script->set_useGUILayout(false);
    EXPECT_EQ(ScriptingStringToUtf8(m_Script->GetScriptClassName()), "Shortstop");
    EXPECT_EQ(Calls(), (std::vector<std::string>{"get_useGUILayout", "set_useGUILayout(0)"}));
}

TEST_F(CodeBehaviourScript, PrintLogsThroughTheDefaultLoggerAsAPlainMessage)
{
    auto* logger = dynamic_cast<NuvexEngine::Logger*>(NuvexEngine::Debug::get_defaultLogger());
    ASSERT_NE(logger, nullptr);
    NuvexEngine::ILogHandler* saved = logger->get_logHandler();
    auto* handler = static_cast<CodeBehaviourTestScripts::RecordingLogHandler*>(
        ScriptingObjectNew(ScriptingClassOf<CodeBehaviourTestScripts::RecordingLogHandler>()));
    CodeBehaviourTestScripts::RecordedLog& recorded = CodeBehaviourTestScripts::Recorded();
    recorded = {};
    logger->set_logHandler(handler);
    NuvexEngine::CodeBehaviour::print(Text("two outs"));
    NuvexEngine::CodeBehaviour::print(nullptr);
    logger->set_logHandler(saved);
    EXPECT_EQ(recorded.types, (std::vector<NuvexEngine::LogType>{NuvexEngine::LogType::Log, NuvexEngine::LogType::Log}));
    ASSERT_EQ(recorded.texts.size(), 2u);
    EXPECT_EQ(recorded.texts[0], "two outs");
    EXPECT_EQ(recorded.texts[1], NuvexEngine::Logger::kNullMessageText);
    recorded = {};
}
