#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Modules/Video/VideoScriptingClasses.h"
#include "Runtime/Scripting/ScriptClass.h"
#include "Runtime/Scripting/ScriptingLoadCallbacks.h"
#include "Runtime/Scripting/ScriptingProxies.h"
#include "Runtime/Testing/LogCapture.h"

// The video module's script side as far as these tests need it: most
// public types with VideoPlayer's event methods (InvokeStartedCallback_Internal
// left out), VideoAspectRatio and VideoPlaybackMgr missing.
namespace videotests
{
struct VideoClipPlayable
{
    int64_t handle;
};
enum class Video3DLayout : int32_t { No3D = 0 };
enum class VideoAudioOutputMode : int32_t { None = 0 };
class VideoClip : public ScriptingObject
{
};
class VideoPlayer : public ScriptingObject
{
public:
    static void InvokeClockResyncOccurredCallback_Internal(VideoPlayer*, double) {}
    static void InvokeErrorReceivedCallback_Internal(VideoPlayer*, ScriptingStringPtr) {}
    static void InvokeFrameDroppedCallback_Internal(VideoPlayer*) {}
    static void InvokeFrameReadyCallback_Internal(VideoPlayer*, int64_t) {}
    static void InvokeLoopPointReachedCallback_Internal(VideoPlayer*) {}
    static void InvokePrepareCompletedCallback_Internal(VideoPlayer*) {}
    static void InvokeSeekCompletedCallback_Internal(VideoPlayer*) {}
};
enum class VideoRenderMode : int32_t { CameraFarPlane = 0 };
enum class VideoSource : int32_t { VideoClip = 0 };
enum class VideoTimeReference : int32_t { Freerun = 0 };
enum class VideoTimeSource : int32_t { AudioDSPTimeSource = 0 };
enum class VideoError : int32_t { NoErr = 0 };
enum class VideoPixelFormat : int32_t { RGB = 0 };
class VideoPlayback : public ScriptingObject
{
};
}  // namespace videotests

NUVEX_SCRIPT_STRUCT(videotests::VideoClipPlayable, "NuvexEngine.VideoModule.dll", "NuvexEngine.Experimental.Video", "VideoClipPlayable");
NUVEX_SCRIPT_ENUM(videotests::Video3DLayout, "NuvexEngine.VideoModule.dll", "NuvexEngine.Video", "Video3DLayout");
NUVEX_SCRIPT_ENUM(videotests::VideoAudioOutputMode, "NuvexEngine.VideoModule.dll", "NuvexEngine.Video", "VideoAudioOutputMode");
NUVEX_SCRIPT_CLASS(videotests::VideoClip, ScriptingObject, "NuvexEngine.VideoModule.dll", "NuvexEngine.Video", "VideoClip");
NUVEX_SCRIPT_CLASS(videotests::VideoPlayer, ScriptingObject, "NuvexEngine.VideoModule.dll", "NuvexEngine.Video", "VideoPlayer");
NUVEX_SCRIPT_METHOD(videotests::VideoPlayer, InvokeClockResyncOccurredCallback_Internal);
NUVEX_SCRIPT_METHOD(videotests::VideoPlayer, InvokeErrorReceivedCallback_Internal);
NUVEX_SCRIPT_METHOD(videotests::VideoPlayer, InvokeFrameDroppedCallback_Internal);
NUVEX_SCRIPT_METHOD(videotests::VideoPlayer, InvokeFrameReadyCallback_Internal);
NUVEX_SCRIPT_METHOD(videotests::VideoPlayer, InvokeLoopPointReachedCallback_Internal);
NUVEX_SCRIPT_METHOD(videotests::VideoPlayer, InvokePrepareCompletedCallback_Internal);
NUVEX_SCRIPT_METHOD(videotests::VideoPlayer, InvokeSeekCompletedCallback_Internal);
NUVEX_SCRIPT_ENUM(videotests::VideoRenderMode, "NuvexEngine.VideoModule.dll", "NuvexEngine.Video", "VideoRenderMode");
NUVEX_SCRIPT_ENUM(videotests::VideoSource, "NuvexEngine.VideoModule.dll", "NuvexEngine.Video", "VideoSource");
NUVEX_SCRIPT_ENUM(videotests::VideoTimeReference, "NuvexEngine.VideoModule.dll", "NuvexEngine.Video", "VideoTimeReference");
NUVEX_SCRIPT_ENUM(videotests::VideoTimeSource, "NuvexEngine.VideoModule.dll", "NuvexEngine.Video", "VideoTimeSource");
NUVEX_SCRIPT_ENUM(videotests::VideoError, "NuvexEngine.VideoModule.dll", "NuvexEngineInternal.Video", "VideoError");
NUVEX_SCRIPT_ENUM(videotests::VideoPixelFormat, "NuvexEngine.VideoModule.dll", "NuvexEngineInternal.Video", "VideoPixelFormat");
NUVEX_SCRIPT_CLASS(videotests::VideoPlayback, ScriptingObject, "NuvexEngine.VideoModule.dll", "NuvexEngineInternal.Video", "VideoPlayback");

TEST(VideoScriptingClasses, TableResolvesInOrderAndReportsOnlyMissingPublicEntries)
{
    ReleaseVideoScriptingClasses();
    LogCapture log;
    VideoScriptingClasses* table = GetVideoScriptingClasses();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->videoClipPlayable, ScriptingClassOf<videotests::VideoClipPlayable>());
    EXPECT_EQ(table->videoPlayer, ScriptingClassOf<videotests::VideoPlayer>());
    EXPECT_EQ(table->videoAspectRatio, nullptr);
    EXPECT_NE(table->videoPlayer_InvokeClockResyncOccurredCallback_Internal, nullptr);
    EXPECT_NE(table->videoPlayer_InvokeSeekCompletedCallback_Internal, nullptr);
    EXPECT_EQ(table->videoPlayer_InvokeStartedCallback_Internal, nullptr);
    EXPECT_EQ(table->videoError, ScriptingClassOf<videotests::VideoError>());
    EXPECT_EQ(table->videoPlayback, ScriptingClassOf<videotests::VideoPlayback>());
    EXPECT_EQ(table->videoPlaybackMgr, nullptr);

    std::vector<std::string> messages;
    for (const LogCapture::Entry& entry : log.Entries())
        messages.push_back(entry.message);
    const std::vector<std::string> expected = {
        "Unable to find type [NuvexEngine.VideoModule.dll]NuvexEngine.Video.VideoAspectRatio",
        "Unable to find method InvokeStartedCallback_Internal in [NuvexEngine.VideoModule.dll]NuvexEngine.Video.VideoPlayer",
    };
    EXPECT_EQ(messages, expected) << "table order; the internal VideoPlaybackMgr is looked up silently";
}

TEST(VideoScriptingClasses, TableIsBuiltOnceAndFreedWhenScriptsUnload)
{
    ReleaseVideoScriptingClasses();
    LogCapture log;
    VideoScriptingClasses* first = GetVideoScriptingClasses();
    EXPECT_EQ(GetVideoScriptingClasses(), first) << "built on first use only";
    const size_t reports = log.Size();
    const int loadCallbacks = GetScriptingLoadCallbackCount();
    const int unloadCallbacks = GetScriptingUnloadCallbackCount();
    InvokeScriptingUnloadCallbacks();
    EXPECT_EQ(GetScriptingLoadCallbackCount(), loadCallbacks);
    VideoScriptingClasses* rebuilt = GetVideoScriptingClasses();
    ASSERT_NE(rebuilt, nullptr);
    EXPECT_EQ(log.Size(), reports * 2) << "the unload freed the table, so the next use rebuilt it";
    EXPECT_EQ(GetScriptingUnloadCallbackCount(), unloadCallbacks) << "registered only once";
}

TEST(VideoScriptingClasses, FourteenProxiesInOrder)
{
    const char* const expected[] = {
        "::Scripting::NuvexEngine::Experimental::Video::VideoClipPlayableProxy",
        "::Scripting::NuvexEngine::Video::Video3DLayoutProxy",
        "::Scripting::NuvexEngine::Video::VideoAspectRatioProxy",
        "::Scripting::NuvexEngine::Video::VideoAudioOutputModeProxy",
        "::Scripting::NuvexEngine::Video::VideoClipProxy",
        "::Scripting::NuvexEngine::Video::VideoPlayerProxy",
        "::Scripting::NuvexEngine::Video::VideoRenderModeProxy",
        "::Scripting::NuvexEngine::Video::VideoSourceProxy",
        "::Scripting::NuvexEngine::Video::VideoTimeReferenceProxy",
        "::Scripting::NuvexEngine::Video::VideoTimeSourceProxy",
        "::Scripting::NuvexEngineInternal::Video::VideoErrorProxy",
        "::Scripting::NuvexEngineInternal::Video::VideoPixelFormatProxy",
        "::Scripting::NuvexEngineInternal::Video::VideoPlaybackProxy",
        "::Scripting::NuvexEngineInternal::Video::VideoPlaybackMgrProxy",
    };
    const ScriptingProxyModule& module = GetVideoScriptingProxyModule();
    ASSERT_EQ(module.count, 14);
    for (int i = 0; i < module.count; ++i)
    {
        EXPECT_STREQ(module.proxies[i]->GetName(), expected[i]);
        EXPECT_STREQ(module.proxies[i]->GetAssembly(), "NuvexEngine.VideoModule.dll");
        EXPECT_TRUE(IsInitCleanupNodeRegistered(&module.proxies[i]->node)) << "linked when the program loaded";
        EXPECT_EQ(module.proxies[i]->node.cleanup, nullptr);
    }
}

TEST(VideoScriptingClasses, ProxiesKeepTheirClassAndAnEmptyArrayUntilCleanup)
{
    const ScriptingProxyModule& module = GetVideoScriptingProxyModule();
    ScriptingProxy& player = *module.proxies[5];
    player.Initialize();
    ASSERT_EQ(player.klass, ScriptingClassOf<videotests::VideoPlayer>());
    ASSERT_TRUE(player.emptyArray.HasHandle());
    ScriptingArrayPtr array = reinterpret_cast<ScriptingArrayPtr>(player.emptyArray.GetTarget());
    EXPECT_EQ(ScriptingArrayLength(array), 0);
    EXPECT_EQ(ScriptingArrayGetElementClass(array), player.klass);
    player.Cleanup();
    EXPECT_EQ(player.klass, nullptr);
    EXPECT_FALSE(player.emptyArray.HasHandle());

    ScriptingProxy& missing = *module.proxies[13];
    missing.Initialize();
    EXPECT_EQ(missing.klass, nullptr);
    EXPECT_FALSE(missing.emptyArray.HasHandle()) << "a missing class gives no handle";
    missing.Cleanup();
}
