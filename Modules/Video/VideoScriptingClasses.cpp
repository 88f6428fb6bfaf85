#include "Modules/Video/VideoScriptingClasses.h"
#include <cstddef>
#include "Runtime/Scripting/ScriptingProxies.h"

namespace
{
#define NUVEX_VIDEO_CLASS_ENTRY(field, kind, ns, className) \
    {kScriptingClassTable##kind##Class, ns, className, nullptr, offsetof(VideoScriptingClasses, field)},
#define NUVEX_VIDEO_METHOD_ENTRY(field, kind, ns, className, method) \
    {kScriptingClassTable##kind##Method, ns, className, method, offsetof(VideoScriptingClasses, field)},
constexpr ScriptingClassTableEntry kVideoScriptingEntries[] = {
    NUVEX_VIDEO_SCRIPTING_CLASSES(NUVEX_VIDEO_CLASS_ENTRY, NUVEX_VIDEO_METHOD_ENTRY)};
#undef NUVEX_VIDEO_CLASS_ENTRY
#undef NUVEX_VIDEO_METHOD_ENTRY
constexpr uint32_t kVideoScriptingEntryCount = sizeof(kVideoScriptingEntries) / sizeof(kVideoScriptingEntries[0]);
static_assert(kVideoScriptingEntryCount == 22);
static_assert(sizeof(VideoScriptingClasses) == kVideoScriptingEntryCount * sizeof(void*), "one pointer per entry");

constinit ScriptingClassTable s_VideoScriptingTable = {kVideoModuleAssembly, kVideoScriptingEntries, kVideoScriptingEntryCount, nullptr};

constinit ScriptingClassProxy s_VideoProxies[] = {
    {"NuvexEngine.VideoModule.dll", "NuvexEngine.Experimental.Video", "VideoClipPlayable"},
    {"NuvexEngine.VideoModule.dll", "NuvexEngine.Video", "Video3DLayout"},
    {"NuvexEngine.VideoModule.dll", "NuvexEngine.Video", "VideoAspectRatio"},
    {"NuvexEngine.VideoModule.dll", "NuvexEngine.Video", "VideoAudioOutputMode"},
    {"NuvexEngine.VideoModule.dll", "NuvexEngine.Video", "VideoClip"},
    {"NuvexEngine.VideoModule.dll", "NuvexEngine.Video", "VideoPlayer"},
    {"NuvexEngine.VideoModule.dll", "NuvexEngine.Video", "VideoRenderMode"},
    {"NuvexEngine.VideoModule.dll", "NuvexEngine.Video", "VideoSource"},
    {"NuvexEngine.VideoModule.dll", "NuvexEngine.Video", "VideoTimeReference"},
    {"NuvexEngine.VideoModule.dll", "NuvexEngine.Video", "VideoTimeSource"},
    {"NuvexEngine.VideoModule.dll", "NuvexEngineInternal.Video", "VideoError"},
    {"NuvexEngine.VideoModule.dll", "NuvexEngineInternal.Video", "VideoPixelFormat"},
    {"NuvexEngine.VideoModule.dll", "NuvexEngineInternal.Video", "VideoPlayback"},
    {"NuvexEngine.VideoModule.dll", "NuvexEngineInternal.Video", "VideoPlaybackMgr"},
};
ScriptingProxy* const s_VideoProxyOrder[] = {
    &s_VideoProxies[0], &s_VideoProxies[1], &s_VideoProxies[2], &s_VideoProxies[3], &s_VideoProxies[4],
    &s_VideoProxies[5], &s_VideoProxies[6], &s_VideoProxies[7], &s_VideoProxies[8], &s_VideoProxies[9],
    &s_VideoProxies[10], &s_VideoProxies[11], &s_VideoProxies[12], &s_VideoProxies[13],
};
static_assert(sizeof(s_VideoProxyOrder) / sizeof(s_VideoProxyOrder[0]) == 14);
constinit const ScriptingProxyModule kVideoProxyModule = {"NuvexEngine.VideoModule.dll", s_VideoProxyOrder, 14};

// Links the proxies when the program loads and unlinks them at exit.
struct VideoProxyLinks
{
    VideoProxyLinks() { RegisterScriptingProxies(kVideoProxyModule); }
    ~VideoProxyLinks() { UnregisterScriptingProxies(kVideoProxyModule); }
};
VideoProxyLinks s_VideoProxyLinks;
}  // namespace

VideoScriptingClasses* GetVideoScriptingClasses()
{
    return static_cast<VideoScriptingClasses*>(
        GetOrBuildScriptingClassTable(s_VideoScriptingTable, &BuildVideoScriptingClasses, &ReleaseVideoScriptingClasses));
}

void BuildVideoScriptingClasses()
{
    BuildScriptingClassTable(s_VideoScriptingTable);
}

void ReleaseVideoScriptingClasses()
{
    ReleaseScriptingClassTable(s_VideoScriptingTable);
}

const ScriptingProxyModule& GetVideoScriptingProxyModule()
{
    return kVideoProxyModule;
}
