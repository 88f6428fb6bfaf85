#pragma once
// GameBootstrap: the game's start-up and reset routines. The table part
// (loading every table before any manager starts, and emptying them on
// reset) and the configuration accessors are defined here, in the data
// library; the shortcut registry, the persistent root, the back key and the
// exception report sit above the scene loader and the UI seam, in
// Game/UI/BootstrapServices.cpp (library nuvex_game_ui): whoever calls them
// links that library.
#include "Game/Core/GameScriptClass.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace Game
{
class AppConfig;
class PersistentRoot;
class ShortcutTarget;

class GameBootstrap : public ScriptingObject
{
public:
    // False, doing nothing, while the registry holds tables from a complete
    // load pass. After a pass a malformed table ended, unloads and empties
    // the registry first. Then registers the eleven groups, points the
    // progress state's row lookups at the progress tables, loads them all
    // and answers true. A malformed table's error reaches the caller.
    static bool LoadTables();
    // Unloads every table and empties the registry.
    static void UnloadTables();

    // The game's configuration record, loaded on the first read and cached
    // (AppConfig.get_Current: the cache sits beside the record, below the
    // asset loader that reads it).
    static AppConfig* get_AppConfig();
    // Loads the record from its text asset (AppConfig.Load); any failure
    // raises one exception naming the resource.
    static AppConfig* LoadAppConfig();

    // --- Game/Boot/GameStartup.cpp (library nuvex_game_boot) ---

    // The start-up: the tables, the shortcuts, the persistent root, then
    // each manager that is built, fetched and initialised in the fixed
    // order, and the match's hooks; IsInitialized last; true. A malformed
    // table's error reaches the caller with IsInitialized still false.
    static bool Initialize();
    // The restart tear-down: IsInitialized false, the tables unloaded, the
    // shortcuts cleared, the managers reset, the match's hooks removed.
    static void Reset();
    // The managers' frame tick, once per frame (AppKeyHandler.Update): the
    // timer scheduler (the daily callback scheduler).
    static void Tick();

    // --- Game/UI/BootstrapServices.cpp ---

    // The shortcut registry: id -> ShortcutTarget object (the class
    // library's dictionary over reference values), created on first use.
    using ShortcutTable = ScriptingDictionaryOf<int32_t, ScriptingObject*>;
    static inline ShortcutTable* s_Shortcuts = nullptr;
    static inline PersistentRoot* s_PersistentRoot = nullptr;
    // The signature of the last exception reported; null or empty: none.
    static inline ScriptingStringPtr s_LastSignature = nullptr;
    static inline bool s_IsInitialized = false;

    // The persistent root's scene object name.
    static constexpr const char* kPersistentRootName = "GameRoot";
    // The report: the message line, then one line per stack frame (at most
    // six): the method part before the marker, and the file name.
    static constexpr const char* kReportMessageFormat = "Exception: {0}\n";
    static constexpr const char* kReportLineFormat = "{0} ({1})\n";
    static constexpr const char* kReportLineMarker = " [0x";
    static constexpr int32_t kReportMaxLines = 6;
    // The generic error popup's text id (built-in texts, language 0) and the
    // number it is formatted with.
    static constexpr int32_t kErrorTextId = 999999;
    static constexpr int32_t kErrorTextCode = 5;
    // The effect played when a screen or the scene root took the back key.
    static constexpr int32_t kBackKeyEffect = 104;

    static bool get_IsInitialized() { return s_IsInitialized; }
    static void set_IsInitialized(bool value) { s_IsInitialized = value; }
    // Fills the registry with the game's 46 scene and screen shortcuts. An
    // id already registered raises the dictionary's ArgumentException.
    static void RegisterIds();
    static void RegisterShortcut(int32_t id, ShortcutTarget* target);
    static void ClearShortcuts();
    // Opens the target of the id; an unknown id does nothing.
    static void OpenShortcut(int32_t id);
    // The persistent root component, made (on a new scene object kept across
    // scenes) when there is none or its object was destroyed.
    static PersistentRoot* GetPersistentRoot();
    // The back key: the main holder's screen, then the scene root (each
    // plays the back-key effect when it took the key), else the scene
    // loader's back (not immediate). Always true.
    static bool HandleBackKey();
    // Reports an exception of the scene roots' code once per signature: the
    // error popup (the generic text, or the report when the configuration
    // asks for details), a line in the error log, and time scale 0 until the
    // next scene root registers. Never raises.
    static void ReportException(ScriptingExceptionObject* exception);
    static ScriptingStringPtr BuildExceptionReport(ScriptingExceptionObject* exception);
    // Result 0: forgets the signature and, unless already there, loads the
    // title scene (2) at once. Other results: nothing.
    static void OnErrorPopupClosed(int32_t result, int32_t currentScene);
    // Loads the download error scene (1) at once.
    static void GoToScene1();
};
}  // namespace Game
