// GameBootstrap's shortcut registry, persistent root, back key and exception
// report (the class is declared in Game/Data/GameBootstrap.h).
#include <string>
#include "Game/Core/AppConfig.h"
#include "Game/Data/GameBootstrap.h"
#include "Game/Data/TextTables.h"
#include "Game/UI/GameUi.h"
#include "Game/UI/GameUtil.h"
#include "Game/UI/SceneLoader.h"
#include "Game/UI/SceneRoots.h"
#include "Game/UI/Shortcuts.h"
#include "Runtime/Scripting/ScriptClassLibrary.h"
#include "Runtime/Scripting/ScriptReflection.h"
#include "ScriptApi/Core/GameObject.h"
#include "ScriptApi/Core/Object.h"
#include "ScriptApi/Core/Time.h"

namespace Game
{
namespace
{
void BootstrapAddScene(int32_t id, int32_t scene, int32_t param, int32_t subIndex = 0)
{
    SceneShortcut* target = ScriptNew<SceneShortcut>();
    target->Construct(scene, param, subIndex);
    GameBootstrap::RegisterShortcut(id, target);
}

void BootstrapAddLink(int32_t id, int32_t kind, int32_t first)
{
    ShortcutLink* target = ScriptNew<ShortcutLink>();
    target->Construct(kind, first, 0);
    GameBootstrap::RegisterShortcut(id, target);
}

ScriptingStringPtr BootstrapFormat(const char* format, ScriptingStringPtr a, ScriptingStringPtr b = nullptr)
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(b != nullptr ? 2 : 1);
    (*args)[0] = a;
    if (b != nullptr)
        (*args)[1] = b;
    return ScriptStringFormat(format, args);
}

std::string BootstrapUtf8(ScriptingStringPtr text)
{
    return text != nullptr ? ScriptingStringToUtf8(text) : std::string();
}

// Where the exception was raised: its class and its stack trace (the
// message when it has none).
ScriptingStringPtr BootstrapSignature(ScriptingExceptionObject* exception)
{
    std::string where = ScriptingClassGetName(ScriptingObjectGetClass(exception));
    const std::string trace = BootstrapUtf8(exception->m_StackTrace);
    where += ": ";
    where += trace.empty() ? BootstrapUtf8(exception->m_Message) : trace;
    return ScriptingStringNew(where.c_str());
}

bool BootstrapShowsDetails()
{
    // A configuration that cannot be read shows the generic text: the
    // report itself must not raise.
    try
    {
        AppConfig* config = GameBootstrap::get_AppConfig();
        return config != nullptr && config->ShowExceptionDetails;
    }
    catch (const ScriptingManagedException&)
    {
        return false;
    }
}
}  // namespace

void GameBootstrap::RegisterShortcut(int32_t id, ShortcutTarget* target)
{
    if (s_Shortcuts == nullptr)
    {
        s_Shortcuts = ScriptNew<ShortcutTable>();
        s_Shortcuts->Construct(0, nullptr);
    }
    s_Shortcuts->Add(id, target != nullptr ? dynamic_cast<ScriptingObject*>(target) : nullptr);
}

void GameBootstrap::ClearShortcuts()
{
    if (s_Shortcuts != nullptr)
        s_Shortcuts->Clear();
}

void GameBootstrap::OpenShortcut(int32_t id)
{
    if (s_Shortcuts == nullptr)
        return;
    ScriptingObject* found = nullptr;
    if (!s_Shortcuts->TryGetValue(id, found) || found == nullptr)
        return;
    ScriptNotNull(dynamic_cast<ShortcutTarget*>(found))->Open();
}

void GameBootstrap::RegisterIds()
{
    BootstrapAddScene(1000, 6, 4);
    BootstrapAddScene(1101, 6, 5);
    BootstrapAddScene(1102, 6, 6);
    BootstrapAddScene(1103, 6, 7);
    BootstrapAddScene(1104, 6, 7, 1);
    BootstrapAddScene(1105, 6, 8, 0);
    BootstrapAddScene(1106, 6, 8, 1);
    BootstrapAddScene(1107, 6, 8, 2);
    BootstrapAddScene(1151, 6, 16);
    BootstrapAddScene(1152, 6, 17);
    BootstrapAddScene(1153, 6, 18);
    BootstrapAddScene(1154, 6, 19);
    BootstrapAddScene(1201, 6, 10);
    BootstrapAddScene(1202, 6, 12);
    BootstrapAddScene(1203, 6, 14);
    BootstrapAddScene(1204, 6, 11);
    BootstrapAddScene(1205, 6, 13);
    BootstrapAddScene(1251, 6, 9);
    BootstrapAddScene(1252, 6, 15);
    BootstrapAddScene(1300, 6, 3);
    BootstrapAddScene(1301, 6, 25);
    BootstrapAddScene(1311, 6, 21);
    BootstrapAddScene(1321, 6, 20);
    BootstrapAddScene(2000, 7, 0);
    BootstrapAddScene(2101, 7, 2);
    BootstrapAddScene(2201, 7, 3);
    BootstrapAddScene(2301, 7, 4);
    BootstrapAddScene(3101, 9, 6);
    BootstrapAddScene(3201, 9, 1);
    BootstrapAddScene(4000, 10, 0);
    for (int32_t i = 0; i < 4; ++i)
        BootstrapAddLink(9401 + i, 10, i);
    for (int32_t i = 0; i < 3; ++i)
        BootstrapAddLink(9001 + i, 91, i + 1);
    for (int32_t i = 0; i < 2; ++i)
        BootstrapAddLink(9101 + i, 12, i);
    for (int32_t i = 0; i < 3; ++i)
        BootstrapAddLink(9201 + i, 25, i);
    for (int32_t i = 0; i < 4; ++i)
        BootstrapAddLink(9301 + i, 17, i);
}

PersistentRoot* GameBootstrap::GetPersistentRoot()
{
    if (!NuvexEngine::Object::op_Implicit(s_PersistentRoot))
    {
        // new GameObject(name): allocated, then its named constructor only
        // (the parameterless one would create a first, unnamed object).
        auto* object = static_cast<NuvexEngine::GameObject*>(ScriptingObjectNew(ScriptingClassOf<NuvexEngine::GameObject>()));
        object->Construct(ScriptingStringNew(kPersistentRootName));
        s_PersistentRoot = object->AddComponent<PersistentRoot>();
        NuvexEngine::Object::DontDestroyOnLoad(object);
    }
    return s_PersistentRoot;
}

bool GameBootstrap::HandleBackKey()
{
    if (GameUi().HolderBackKey())
    {
        GameUi().PlayEffect(kBackKeyEffect, true, 0.0f, 0.0f);
        return true;
    }
    auto* root = ScriptAs<SceneRoot>(SceneLoader::get_SceneRoot());
    if (NuvexEngine::Object::IsNativeObjectAlive(root) && root->OnBackKey())
    {
        GameUi().PlayEffect(kBackKeyEffect, true, 0.0f, 0.0f);
        return true;
    }
    SceneLoader::Back(false);
    return true;
}

ScriptingStringPtr GameBootstrap::BuildExceptionReport(ScriptingExceptionObject* exception)
{
    ScriptNotNull(exception);
    std::string report = BootstrapUtf8(BootstrapFormat(kReportMessageFormat, exception->m_Message));
    // Traces end their lines with carriage returns, line feeds or both.
    const std::string trace = BootstrapUtf8(exception->m_StackTrace);
    int32_t taken = 0;
    size_t start = 0;
    while (start <= trace.size() && taken < kReportMaxLines)
    {
        size_t end = trace.find_first_of("\r\n", start);
        if (end == std::string::npos)
            end = trace.size();
        const std::string line = trace.substr(start, end - start);
        start = end + 1;
        if (line.empty())
            continue;
        // A line without the marker is all method part.
        const size_t marker = line.find(kReportLineMarker);
        std::string method = marker == std::string::npos ? line : line.substr(0, marker);
        const size_t first = method.find_first_not_of(" \t");
        method = first == std::string::npos ? std::string() : method.substr(first);
        const size_t slash = line.rfind('\\');
        const std::string file = slash == std::string::npos ? line : line.substr(slash + 1);
        report += BootstrapUtf8(BootstrapFormat(kReportLineFormat, ScriptingStringNew(method.c_str()), ScriptingStringNew(file.c_str())));
        ++taken;
    }
    return ScriptingStringNew(report.c_str());
}

void GameBootstrap::ReportException(ScriptingExceptionObject* exception)
{
    if (exception == nullptr)
        return;
    ScriptingStringPtr signature = BootstrapSignature(exception);
    if (s_LastSignature != nullptr && BootstrapUtf8(s_LastSignature) == BootstrapUtf8(signature))
        return;
    s_LastSignature = signature;
    ScriptingStringPtr report = BuildExceptionReport(exception);
    ScriptingStringPtr text = report;
    if (!BootstrapShowsDetails())
    {
        ScriptingStringPtr format = BaseTextTable::GetText(kErrorTextId, 0);
        if (format == nullptr)
            format = ScriptingStringNew("");
        ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(1);
        (*args)[0] = ScriptBox(kErrorTextCode);
        // The text comes from a data file: a malformed placeholder shows
        // the text as it stands rather than raising from the report.
        try
        {
            text = ScriptStringFormat(format, args);
        }
        catch (const ScriptingManagedException&)
        {
            text = format;
        }
    }
    GameUi().ShowMessage(0, text);
    // A log that cannot be written loses the line, not the report: the
    // popup is up and the game still stops.
    try
    {
        GameUtil::get_Instance()->AppendErrorLog(report);
    }
    catch (const ScriptingManagedException&)
    {
    }
    NuvexEngine::Time::set_timeScale(0.0f);
}

void GameBootstrap::OnErrorPopupClosed(int32_t result, int32_t currentScene)
{
    if (result != 0)
        return;
    s_LastSignature = ScriptingStringNew("");
    if (currentScene != static_cast<int32_t>(SceneId::Title))
        SceneLoader::Load(SceneId::Title, true);
}

void GameBootstrap::GoToScene1()
{
    SceneLoader::Load(SceneId::Download, true);
}
}  // namespace Game

NUVEX_SCRIPT_STATIC_FIELD(Game::GameBootstrap, s_Shortcuts, kScriptingFieldPrivate);
NUVEX_SCRIPT_STATIC_FIELD(Game::GameBootstrap, s_PersistentRoot, kScriptingFieldPrivate);
NUVEX_SCRIPT_STATIC_FIELD(Game::GameBootstrap, s_LastSignature, kScriptingFieldPrivate);
NUVEX_SCRIPT_STATIC_FIELD(Game::GameBootstrap, s_IsInitialized, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::GameBootstrap, get_IsInitialized);
NUVEX_SCRIPT_METHOD(Game::GameBootstrap, set_IsInitialized);
NUVEX_SCRIPT_METHOD(Game::GameBootstrap, RegisterIds);
NUVEX_SCRIPT_METHOD(Game::GameBootstrap, RegisterShortcut);
NUVEX_SCRIPT_METHOD(Game::GameBootstrap, ClearShortcuts);
NUVEX_SCRIPT_METHOD(Game::GameBootstrap, OpenShortcut);
NUVEX_SCRIPT_METHOD(Game::GameBootstrap, GetPersistentRoot);
NUVEX_SCRIPT_METHOD(Game::GameBootstrap, HandleBackKey);
NUVEX_SCRIPT_METHOD(Game::GameBootstrap, ReportException);
NUVEX_SCRIPT_METHOD(Game::GameBootstrap, BuildExceptionReport);
NUVEX_SCRIPT_METHOD(Game::GameBootstrap, OnErrorPopupClosed);
NUVEX_SCRIPT_METHOD(Game::GameBootstrap, GoToScene1);
