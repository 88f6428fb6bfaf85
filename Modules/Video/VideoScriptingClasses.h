#pragma once
// The video module's managed classes: the script classes of
// "NuvexEngine.VideoModule.dll" that the engine's video code tests against,
// and the VideoPlayer methods through which it raises the player's script
// events (entries 6 to 13). Built on first use, rebuilt at every load of the
// script assemblies and freed when they are unloaded (ScriptingClassTable.h);
// callers test an entry before use.
//
// The public types and methods are reported when missing ("Unable to find
// type [%s]%s.%s", "Unable to find method %s in [%s]%s.%s"); the four
// internal types are looked up silently.
//
// The module's fourteen script-class proxies register with the proxy
// registry through start-up nodes linked when the program loads.
#include "Runtime/Scripting/ScriptingClassTable.h"

struct ScriptingProxyModule;

#define NUVEX_VIDEO_SCRIPTING_CLASSES(CLASS, METHOD) \
    CLASS(videoClipPlayable, Required, "NuvexEngine.Experimental.Video", "VideoClipPlayable") \
    CLASS(video3DLayout, Required, "NuvexEngine.Video", "Video3DLayout") \
    CLASS(videoAspectRatio, Required, "NuvexEngine.Video", "VideoAspectRatio") \
    CLASS(videoAudioOutputMode, Required, "NuvexEngine.Video", "VideoAudioOutputMode") \
    CLASS(videoClip, Required, "NuvexEngine.Video", "VideoClip") \
    CLASS(videoPlayer, Required, "NuvexEngine.Video", "VideoPlayer") \
    METHOD(videoPlayer_InvokeClockResyncOccurredCallback_Internal, Required, "NuvexEngine.Video", "VideoPlayer", "InvokeClockResyncOccurredCallback_Internal") \
    METHOD(videoPlayer_InvokeErrorReceivedCallback_Internal, Required, "NuvexEngine.Video", "VideoPlayer", "InvokeErrorReceivedCallback_Internal") \
    METHOD(videoPlayer_InvokeFrameDroppedCallback_Internal, Required, "NuvexEngine.Video", "VideoPlayer", "InvokeFrameDroppedCallback_Internal") \
    METHOD(videoPlayer_InvokeFrameReadyCallback_Internal, Required, "NuvexEngine.Video", "VideoPlayer", "InvokeFrameReadyCallback_Internal") \
    METHOD(videoPlayer_InvokeLoopPointReachedCallback_Internal, Required, "NuvexEngine.Video", "VideoPlayer", "InvokeLoopPointReachedCallback_Internal") \
    METHOD(videoPlayer_InvokePrepareCompletedCallback_Internal, Required, "NuvexEngine.Video", "VideoPlayer", "InvokePrepareCompletedCallback_Internal") \
    METHOD(videoPlayer_InvokeSeekCompletedCallback_Internal, Required, "NuvexEngine.Video", "VideoPlayer", "InvokeSeekCompletedCallback_Internal") \
    METHOD(videoPlayer_InvokeStartedCallback_Internal, Required, "NuvexEngine.Video", "VideoPlayer", "InvokeStartedCallback_Internal") \
    CLASS(videoRenderMode, Required, "NuvexEngine.Video", "VideoRenderMode") \
    CLASS(videoSource, Required, "NuvexEngine.Video", "VideoSource") \
    CLASS(videoTimeReference, Required, "NuvexEngine.Video", "VideoTimeReference") \
    CLASS(videoTimeSource, Required, "NuvexEngine.Video", "VideoTimeSource") \
    CLASS(videoError, Optional, "NuvexEngineInternal.Video", "VideoError") \
    CLASS(videoPixelFormat, Optional, "NuvexEngineInternal.Video", "VideoPixelFormat") \
    CLASS(videoPlayback, Optional, "NuvexEngineInternal.Video", "VideoPlayback") \
    CLASS(videoPlaybackMgr, Optional, "NuvexEngineInternal.Video", "VideoPlaybackMgr")

inline constexpr const char* kVideoModuleAssembly = "NuvexEngine.VideoModule.dll";

struct VideoScriptingClasses
{
    NUVEX_VIDEO_SCRIPTING_CLASSES(NUVEX_SCRIPTING_TABLE_CLASS_FIELD, NUVEX_SCRIPTING_TABLE_METHOD_FIELD)
};

// The current table, built first when there is none (null only when its
// allocation failed). The first build registers the build and release
// functions with the scripting load callbacks.
VideoScriptingClasses* GetVideoScriptingClasses();
void BuildVideoScriptingClasses();
// Frees the table; the next use builds it again.
void ReleaseVideoScriptingClasses();

// The module's proxies in registration order (for inspection; they link
// themselves when the program loads).
const ScriptingProxyModule& GetVideoScriptingProxyModule();
