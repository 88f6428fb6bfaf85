#include "Platform/PublisherSdk/Bridge/SdkSignInSample.h"

#include "Game/Core/QMSDKBridge.h"
#include "Game/Net/SdkUser.h"
#include "Platform/PublisherSdk/Json/JsonNode.h"
#include "Runtime/Scripting/ScriptClass.h"
#include "Runtime/Scripting/ScriptDelegate.h"
#include "ScriptApi/Core/Debug.h"
#include "ScriptApi/Core/GameObject.h"

#include <string>

namespace
{
ScriptingSystemAction* SignInSampleCallback(SdkSignInSample* self, const char* method)
{
    return static_cast<ScriptingSystemAction*>(ScriptingDelegateCreate(ScriptingClassOf<ScriptingSystemAction>(), self,
                                                                       ScriptingFindMethod(ScriptingClassOf<SdkSignInSample>(), method, 0)));
}

void SignInSampleLog(const std::string& line)
{
    NuvexEngine::Debug::Log(ScriptingStringNew(line.c_str()));
}
} // namespace

void SdkSignInSample::Construct()
{
    CodeBehaviour::Construct();
    m_FramesRun = 0;
}

void SdkSignInSample::Awake()
{
    NuvexEngine::Object::DontDestroyOnLoad(get_gameObject());
}

void SdkSignInSample::Start()
{
    QMSDKBridge::Initialize();
    SignInSampleLog("[SdkSignInSample] signing in as a guest");
    QMSDKBridge::Login(kGuestPlatformType, SignInSampleCallback(this, "OnSignedIn"), SignInSampleCallback(this, "OnSignInFailed"));
}

void SdkSignInSample::Update()
{
    ++m_FramesRun;
}

void SdkSignInSample::OnSignedIn()
{
    Game::SdkUser* user = QMSDKBridge::GetUser();
    ScriptingStringPtr key = user != nullptr ? user->get_platformUID() : nullptr;
    SignInSampleLog("[SdkSignInSample] signed in as a guest after " + std::to_string(m_FramesRun) +
                    " frames: user key " + (key != nullptr ? ScriptingStringToUtf8(key) : std::string("(none)")) +
                    ", heard through QMListener");
}

void SdkSignInSample::OnSignInFailed()
{
    SignInSampleLog("[SdkSignInSample] the guest sign-in failed after " + std::to_string(m_FramesRun) + " frames");
}

NUVEX_SCRIPT_CLASS(SdkSignInSample, NuvexEngine::CodeBehaviour, NUVEX_BRIDGE_ASSEMBLY, NUVEX_BRIDGE_NAMESPACE, "SdkSignInSample");
NUVEX_SCRIPT_METHOD(SdkSignInSample, Awake);
NUVEX_SCRIPT_METHOD(SdkSignInSample, Start);
NUVEX_SCRIPT_METHOD(SdkSignInSample, Update);
NUVEX_SCRIPT_METHOD(SdkSignInSample, OnSignedIn);
NUVEX_SCRIPT_METHOD(SdkSignInSample, OnSignInFailed);
