#include "Modules/GameCenter/GameCenterScriptingClasses.h"
#include <cstddef>
#include "Runtime/Scripting/ScriptingProxies.h"

namespace
{
#define NUVEX_GAMECENTER_CLASS_ENTRY(field, kind, ns, className) \
    {kScriptingClassTable##kind##Class, ns, className, nullptr, offsetof(GameCenterScriptingClasses, field)},
#define NUVEX_GAMECENTER_METHOD_ENTRY(field, kind, ns, className, method) \
    {kScriptingClassTable##kind##Method, ns, className, method, offsetof(GameCenterScriptingClasses, field)},
constexpr ScriptingClassTableEntry kGameCenterScriptingEntries[] = {
    NUVEX_GAMECENTER_SCRIPTING_CLASSES(NUVEX_GAMECENTER_CLASS_ENTRY, NUVEX_GAMECENTER_METHOD_ENTRY)};
#undef NUVEX_GAMECENTER_CLASS_ENTRY
#undef NUVEX_GAMECENTER_METHOD_ENTRY
constexpr uint32_t kGameCenterScriptingEntryCount = sizeof(kGameCenterScriptingEntries) / sizeof(kGameCenterScriptingEntries[0]);
static_assert(kGameCenterScriptingEntryCount == 26, "the class, 21 methods and 4 record classes");
static_assert(sizeof(GameCenterScriptingClasses) == kGameCenterScriptingEntryCount * sizeof(void*));

constinit ScriptingClassTable s_GameCenterScriptingTable = {kGameCenterAssembly, kGameCenterScriptingEntries,
                                                            kGameCenterScriptingEntryCount, nullptr};

constinit ScriptingClassProxy s_GameCenterProxies[] = {
    {"NuvexEngine.GameCenterModule.dll", "NuvexEngine.SocialPlatforms.GameCenter", "GameCenterPlatform"},
    {"NuvexEngine.GameCenterModule.dll", "NuvexEngine.SocialPlatforms.GameCenter", "GcAchievementData"},
    {"NuvexEngine.GameCenterModule.dll", "NuvexEngine.SocialPlatforms.GameCenter", "GcAchievementDescriptionData"},
    {"NuvexEngine.GameCenterModule.dll", "NuvexEngine.SocialPlatforms.GameCenter", "GcScoreData"},
    {"NuvexEngine.GameCenterModule.dll", "NuvexEngine.SocialPlatforms.GameCenter", "GcUserProfileData"},
};
ScriptingProxy* const s_GameCenterProxyOrder[] = {
    &s_GameCenterProxies[0], &s_GameCenterProxies[1], &s_GameCenterProxies[2], &s_GameCenterProxies[3], &s_GameCenterProxies[4],
};
constinit const ScriptingProxyModule kGameCenterProxyModule = {"NuvexEngine.GameCenterModule.dll", s_GameCenterProxyOrder, 5};

struct GameCenterProxyLinks
{
    GameCenterProxyLinks() { RegisterScriptingProxies(kGameCenterProxyModule); }
    ~GameCenterProxyLinks() { UnregisterScriptingProxies(kGameCenterProxyModule); }
};
GameCenterProxyLinks s_GameCenterProxyLinks;
}  // namespace

GameCenterScriptingClasses* GetGameCenterScriptingClasses()
{
    return static_cast<GameCenterScriptingClasses*>(GetOrBuildScriptingClassTable(
        s_GameCenterScriptingTable, &BuildGameCenterScriptingClasses, &ReleaseGameCenterScriptingClasses));
}

void BuildGameCenterScriptingClasses()
{
    BuildScriptingClassTable(s_GameCenterScriptingTable);
}

void ReleaseGameCenterScriptingClasses()
{
    ReleaseScriptingClassTable(s_GameCenterScriptingTable);
}

const ScriptingProxyModule& GetGameCenterScriptingProxyModule()
{
    return kGameCenterProxyModule;
}
