#pragma once
// QMSDKSettings: the project's configuration of the publisher SDK, a data
// asset the developer fills in and ships as a loadable resource at
// kResourcePath. The bridge's start-up reads it for the game key, the
// service-mode text and the orientation; the Android configuration writer
// reads its Android values. One shared instance: the resource when the
// build has one of this class, otherwise an in-memory instance with the
// defaults (eight empty texts, both flags true) that is never saved.
// Accessors only read. Main thread only.
#include "ScriptApi/Core/ScriptableObject.h"

class QMSDKSettings : public NuvexEngine::ScriptableObject
{
public:
    // Where the build's resources hold the asset.
    static constexpr const char* kResourcePath = "QMSDKSettings";

    // Serialized in this order.
    ScriptingStringPtr gameKey;
    ScriptingStringPtr androidValueA;
    ScriptingStringPtr spareTextA;
    ScriptingStringPtr spareTextB;
    ScriptingStringPtr androidValueB;
    ScriptingStringPtr spareTextC;
    ScriptingStringPtr androidValueC;
    ScriptingStringPtr serviceModeText;
    bool landscapeOrientation;
    bool bridgeFlag;

    static QMSDKSettings* instance;

    // The defaults, then the scriptable-object constructor.
    void Construct();

    // Found or made on first use; a destroyed instance is replaced.
    static QMSDKSettings* Instance();
    static ScriptingStringPtr GetGameKey();
    static ScriptingStringPtr GetAndroidValueA();
    static ScriptingStringPtr GetSpareTextA();
    static ScriptingStringPtr GetSpareTextB();
    static ScriptingStringPtr GetAndroidValueB();
    static ScriptingStringPtr GetSpareTextC();
    static ScriptingStringPtr GetAndroidValueC();
    static ScriptingStringPtr GetServiceModeText();
    static bool IsLandscapeOrientation();
    static bool GetBridgeFlag();
};
