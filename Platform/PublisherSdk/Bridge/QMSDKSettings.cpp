#include "Platform/PublisherSdk/Bridge/QMSDKSettings.h"
#include "Platform/PublisherSdk/Json/JsonNode.h"
#include "Runtime/Scripting/ScriptClassLibrary.h"
#include "ScriptApi/Core/Resources.h"

QMSDKSettings* QMSDKSettings::instance;

void QMSDKSettings::Construct()
{
    ScriptableObject::Construct();
    ScriptingStringPtr empty = ScriptingStringNew("");
    gameKey = empty;
    androidValueA = empty;
    spareTextA = empty;
    spareTextB = empty;
    androidValueB = empty;
    spareTextC = empty;
    androidValueC = empty;
    serviceModeText = empty;
    landscapeOrientation = true;
    bridgeFlag = true;
}

QMSDKSettings* QMSDKSettings::Instance()
{
    if (!NuvexEngine::Object::CompareEngineObjects(instance, nullptr))
        return instance;
    // Whatever else sits at the path counts as no asset.
    QMSDKSettings* found = ScriptAs<QMSDKSettings>(NuvexEngine::Resources::Load(ScriptingStringNew(kResourcePath)));
    if (NuvexEngine::Object::CompareEngineObjects(found, nullptr))
        found = NuvexEngine::ScriptableObject::CreateInstance<QMSDKSettings>();
    instance = found;
    return instance;
}

ScriptingStringPtr QMSDKSettings::GetGameKey() { return Instance()->gameKey; }
ScriptingStringPtr QMSDKSettings::GetAndroidValueA() { return Instance()->androidValueA; }
ScriptingStringPtr QMSDKSettings::GetSpareTextA() { return Instance()->spareTextA; }
ScriptingStringPtr QMSDKSettings::GetSpareTextB() { return Instance()->spareTextB; }
ScriptingStringPtr QMSDKSettings::GetAndroidValueB() { return Instance()->androidValueB; }
ScriptingStringPtr QMSDKSettings::GetSpareTextC() { return Instance()->spareTextC; }
ScriptingStringPtr QMSDKSettings::GetAndroidValueC() { return Instance()->androidValueC; }
ScriptingStringPtr QMSDKSettings::GetServiceModeText() { return Instance()->serviceModeText; }
bool QMSDKSettings::IsLandscapeOrientation() { return Instance()->landscapeOrientation; }
bool QMSDKSettings::GetBridgeFlag() { return Instance()->bridgeFlag; }

NUVEX_SCRIPT_CLASS(QMSDKSettings, NuvexEngine::ScriptableObject, NUVEX_BRIDGE_ASSEMBLY, NUVEX_BRIDGE_NAMESPACE, "QMSDKSettings");
NUVEX_SCRIPT_FIELD(QMSDKSettings, gameKey);
NUVEX_SCRIPT_FIELD(QMSDKSettings, androidValueA);
NUVEX_SCRIPT_FIELD(QMSDKSettings, spareTextA);
NUVEX_SCRIPT_FIELD(QMSDKSettings, spareTextB);
NUVEX_SCRIPT_FIELD(QMSDKSettings, androidValueB);
NUVEX_SCRIPT_FIELD(QMSDKSettings, spareTextC);
NUVEX_SCRIPT_FIELD(QMSDKSettings, androidValueC);
NUVEX_SCRIPT_FIELD(QMSDKSettings, serviceModeText);
NUVEX_SCRIPT_FIELD(QMSDKSettings, landscapeOrientation);
NUVEX_SCRIPT_FIELD(QMSDKSettings, bridgeFlag);
NUVEX_SCRIPT_STATIC_FIELD(QMSDKSettings, instance, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(QMSDKSettings, Instance);
NUVEX_SCRIPT_METHOD(QMSDKSettings, GetGameKey);
NUVEX_SCRIPT_METHOD(QMSDKSettings, GetAndroidValueA);
NUVEX_SCRIPT_METHOD(QMSDKSettings, GetSpareTextA);
NUVEX_SCRIPT_METHOD(QMSDKSettings, GetSpareTextB);
NUVEX_SCRIPT_METHOD(QMSDKSettings, GetAndroidValueB);
NUVEX_SCRIPT_METHOD(QMSDKSettings, GetSpareTextC);
NUVEX_SCRIPT_METHOD(QMSDKSettings, GetAndroidValueC);
NUVEX_SCRIPT_METHOD(QMSDKSettings, GetServiceModeText);
NUVEX_SCRIPT_METHOD(QMSDKSettings, IsLandscapeOrientation);
NUVEX_SCRIPT_METHOD(QMSDKSettings, GetBridgeFlag);
