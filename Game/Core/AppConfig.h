#pragma once
// AppConfig: the game's configuration record, read once from a JSON text
// asset of the built-in resources and kept for the whole process. The game
// reaches it as GameBootstrap.AppConfig; the record and its cache live here,
// below the bootstrap, because the asset loader decides between bundles and
// built-in resources by it. Main thread.
#include "Game/Core/GameScriptClass.h"

namespace Game
{
class AppConfig : public ScriptingObject
{
public:
    // The JSON member names are these field names.
    bool ShowExceptionDetails;       // the exception popup shows the report, not the generic text
    int32_t BundleMode;              // 1: bundles are downloaded by the game; 0: none are
    ScriptingStringPtr BundleServer; // the bundle server's address
    bool AssetLog;                   // typed loads log each asset they cannot find
    ScriptingStringPtr HelloGuidText;  // the protocol identifier every hello carries (GUID text); the game server reads it too

    // The resource path of the configuration text asset.
    static constexpr const char* kResourceName = "Config/AppConfig";
    // The message of the exception a failed load raises: the resource name,
    // then the caught exception as "<class>: <message>".
    static constexpr const char* kLoadFailedFormat = "Cannot read the app configuration \"{0}\": {1}";

    // The cached record (GameBootstrap's); null until the first read.
    static inline AppConfig* s_Cached = nullptr;

    // The cached record, loaded on the first read (LoadAppConfig). A failed
    // load raises its exception and caches nothing, so the next read tries
    // again.
    static AppConfig* get_Current();
    // Loads the text asset by its resource path and reads it with
    // JsonReader.Parse. Any failure (missing asset, text that does not parse
    // or holds no object) raises one System.Exception with kLoadFailedFormat.
    static AppConfig* Load();
    // Forgets the cached record (tests; a restart keeps it).
    static void ClearCached() { s_Cached = nullptr; }
};
}  // namespace Game
