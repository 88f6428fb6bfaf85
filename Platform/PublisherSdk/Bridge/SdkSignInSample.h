#pragma once
// SdkSignInSample: the sample data's stand-in for the title flow's sign-in,
// on the object "QMListener" beside QMSDKListener. It keeps that object
// across scene loads (the SDK's outcomes are addressed to it for the whole
// run), starts the SDK from the settings asset when it starts and signs in
// as a guest with its own two callbacks; the success callback, called
// through the listener when the sign-in banner has ended, logs the user key
// the service gave. The title flow replaces it. Main thread only.
#include "Runtime/Scripting/ScriptSystemTypes.h"
#include "ScriptApi/Core/Behaviour.h"

class SdkSignInSample : public NuvexEngine::CodeBehaviour
{
public:
    // The guest platform type.
    static constexpr int32_t kGuestPlatformType = 1000;

    void Construct();
    void Awake();
    void Start();
    void Update();
    // The sign-in callbacks.
    void OnSignedIn();
    void OnSignInFailed();

private:
    // Frames run since it started (not serialized).
    int32_t m_FramesRun;
};
