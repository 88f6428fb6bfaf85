#pragma once
// What asset bundles need of engine parts that are not built yet or that
// tests replace. Every member has a default used while it is null:
//   classTypeHash / scriptTypeHash: the 128-bit hashes of a class's layout
//     and of a script (by its identifier); by default the build settings'
//     (zero without build settings, or for a class or script they lack);
//   closeUploadFile: the upload manager's close request for a bundle file;
//     with no asynchronous uploads in this build it asks the asynchronous
//     reader to close its cached handle of the path;
//   releaseCachedFile: hands a cached bundle's data file back to the caching
//     service (by default the installed IBundleCaching's, nothing without);
//   scriptClassOfType / wrapperClassOf / isSubclassOf: the script class that
//     stands for an engine type, the class of an object's script wrapper and
//     class derivation, through the scripting bridge.
#include <cstdint>
#include "Runtime/Scripting/ScriptingForward.h"
#include "Runtime/Utilities/Hash128.h"

class Object;
struct NativeTypeRecord;

struct AssetBundleServices
{
    Hash128 (*classTypeHash)(const NativeTypeRecord* type) = nullptr;
    Hash128 (*scriptTypeHash)(const uint8_t scriptID[16]) = nullptr;
    void (*closeUploadFile)(const char* path) = nullptr;
    void (*releaseCachedFile)(const char* path) = nullptr;
    ScriptingClassPtr (*scriptClassOfType)(const NativeTypeRecord* type) = nullptr;
    ScriptingClassPtr (*wrapperClassOf)(Object& object) = nullptr;
    bool (*isSubclassOf)(ScriptingClassPtr klass, ScriptingClassPtr parent) = nullptr;
};

// Installs the services (main thread); an empty set restores the defaults.
void SetAssetBundleServices(const AssetBundleServices& services);
const AssetBundleServices& GetAssetBundleServices();

// The calls, each through its service or its default.
Hash128 AssetBundleClassTypeHash(const NativeTypeRecord* type);
Hash128 AssetBundleScriptTypeHash(const uint8_t scriptID[16]);
// The upload manager's close request: "AsyncUploadManager: Failed to close
// file ..." while an upload still reads the file (none in this build), else
// the asynchronous reader closes its handle.
void AsyncUploadManagerCloseFile(const char* path);
void AssetBundleReleaseCachedFile(const char* path);
ScriptingClassPtr AssetBundleScriptClassOfType(const NativeTypeRecord* type);
ScriptingClassPtr AssetBundleWrapperClassOf(Object& object);
bool AssetBundleIsSubclassOf(ScriptingClassPtr klass, ScriptingClassPtr parent);
