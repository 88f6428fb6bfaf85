#include "Runtime/Scripting/ModuleScriptingClasses.h"
#include <cstddef>

// The entry macros read the record type from NUVEX_RECORD, which each table
// below defines before it expands its list.
#define NUVEX_MODULE_CLASS_ENTRY(field, kind, ns, className) \
    {kScriptingClassTable##kind##Class, ns, className, nullptr, offsetof(NUVEX_RECORD, field)},
#define NUVEX_MODULE_METHOD_ENTRY(field, kind, ns, className, method) \
    {kScriptingClassTable##kind##Method, ns, className, method, offsetof(NUVEX_RECORD, field)},

// One table: its entries, its process-wide state and its four functions.
#define NUVEX_DEFINE_MODULE_SCRIPTING_CLASSES(Module, assembly, LIST, count) \
    namespace \
    { \
    constexpr ScriptingClassTableEntry k##Module##Entries[] = {LIST(NUVEX_MODULE_CLASS_ENTRY, NUVEX_MODULE_METHOD_ENTRY)}; \
    static_assert(sizeof(k##Module##Entries) / sizeof(ScriptingClassTableEntry) == count); \
    static_assert(sizeof(Module##ScriptingClasses) == count * sizeof(void*), "one pointer per entry, nothing else"); \
    constinit ScriptingClassTable s_##Module##Table = {assembly, k##Module##Entries, count, nullptr}; \
    } \
    Module##ScriptingClasses* Get##Module##ScriptingClasses() \
    { \
        return static_cast<Module##ScriptingClasses*>(GetOrBuildScriptingClassTable( \
            s_##Module##Table, &Build##Module##ScriptingClasses, &Release##Module##ScriptingClasses)); \
    } \
    void Build##Module##ScriptingClasses() { BuildScriptingClassTable(s_##Module##Table); } \
    void Release##Module##ScriptingClasses() { ReleaseScriptingClassTable(s_##Module##Table); }

#define NUVEX_RECORD UIScriptingClasses
NUVEX_DEFINE_MODULE_SCRIPTING_CLASSES(UI, "NuvexEngine.UIModule.dll", NUVEX_UI_SCRIPTING_CLASSES, 1)
#undef NUVEX_RECORD

#define NUVEX_RECORD AIScriptingClasses
NUVEX_DEFINE_MODULE_SCRIPTING_CLASSES(AI, "NuvexEngine.AIModule.dll", NUVEX_AI_SCRIPTING_CLASSES, 3)
#undef NUVEX_RECORD

#define NUVEX_RECORD AudioScriptingClasses
NUVEX_DEFINE_MODULE_SCRIPTING_CLASSES(Audio, "NuvexEngine.AudioModule.dll", NUVEX_AUDIO_SCRIPTING_CLASSES, 11)
#undef NUVEX_RECORD

#define NUVEX_RECORD DirectorScriptingClasses
NUVEX_DEFINE_MODULE_SCRIPTING_CLASSES(Director, "NuvexEngine.DirectorModule.dll", NUVEX_DIRECTOR_SCRIPTING_CLASSES, 4)
#undef NUVEX_RECORD

#define NUVEX_RECORD IMGUIScriptingClasses
NUVEX_DEFINE_MODULE_SCRIPTING_CLASSES(IMGUI, "NuvexEngine.IMGUIModule.dll", NUVEX_IMGUI_SCRIPTING_CLASSES, 13)
#undef NUVEX_RECORD

#define NUVEX_RECORD InputScriptingClasses
NUVEX_DEFINE_MODULE_SCRIPTING_CLASSES(Input, "NuvexEngine.InputModule.dll", NUVEX_INPUT_SCRIPTING_CLASSES, 3)
#undef NUVEX_RECORD

#define NUVEX_RECORD Physics2DScriptingClasses
NUVEX_DEFINE_MODULE_SCRIPTING_CLASSES(Physics2D, "NuvexEngine.Physics2DModule.dll", NUVEX_PHYSICS2D_SCRIPTING_CLASSES, 7)
#undef NUVEX_RECORD

#define NUVEX_RECORD TextRenderingScriptingClasses
NUVEX_DEFINE_MODULE_SCRIPTING_CLASSES(TextRendering, "NuvexEngine.TextRenderingModule.dll", NUVEX_TEXTRENDERING_SCRIPTING_CLASSES, 6)
#undef NUVEX_RECORD

#define NUVEX_RECORD TilemapScriptingClasses
NUVEX_DEFINE_MODULE_SCRIPTING_CLASSES(Tilemap, "NuvexEngine.TilemapModule.dll", NUVEX_TILEMAP_SCRIPTING_CLASSES, 10)
#undef NUVEX_RECORD

#define NUVEX_RECORD NuvexAnalyticsScriptingClasses
NUVEX_DEFINE_MODULE_SCRIPTING_CLASSES(NuvexAnalytics, "NuvexEngine.NuvexAnalyticsModule.dll", NUVEX_NUVEXANALYTICS_SCRIPTING_CLASSES, 7)
#undef NUVEX_RECORD

#define NUVEX_RECORD NuvexWebRequestScriptingClasses
NUVEX_DEFINE_MODULE_SCRIPTING_CLASSES(NuvexWebRequest, "NuvexEngine.NuvexWebRequestModule.dll", NUVEX_NUVEXWEBREQUEST_SCRIPTING_CLASSES, 7)
#undef NUVEX_RECORD

#define NUVEX_RECORD XRScriptingClasses
NUVEX_DEFINE_MODULE_SCRIPTING_CLASSES(XR, "NuvexEngine.XRModule.dll", NUVEX_XR_SCRIPTING_CLASSES, 42)
#undef NUVEX_RECORD
