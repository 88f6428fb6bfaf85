#pragma once
// The script manager: the global game manager (manager slot 5) that owns the
// engine's side of the script runtime. It opens the script assemblies that
// the global managers file lists, finds script classes by assembly,
// namespace and name, keeps the common classes table and the maps between
// engine types and script classes (BuiltinScriptingClasses.h), and holds the
// per-class script caches.
//
// Life: registered by RegisterCodeManagerType, made by the type registry
// when the global managers are loaded (the constructor takes slot 5), set up
// by PostLoadSetup, destroyed with the other global managers. From
// PostLoadSetup on, the tables are valid and read-only (the script cache
// table excepted). Set-up and teardown run on the main thread; FindClass and
// the tables may be read from any thread attached to the runtime.
//
// Serialized form (version 3, CodeManagerTransfer.h): "m_Scripts" (set of
// PPtr<CodeScript>), "m_AssemblyNames" (vector of string), "m_AssemblyTypes"
// (vector of int), aligned to 4 after.
#include <cstdint>
#include "Runtime/BaseClasses/GameManager.h"
#include "Runtime/Scripting/ScriptCacheTable.h"
#include "Runtime/Scripting/ScriptingForward.h"
#include "Runtime/Utilities/CoreString.h"
#include "Runtime/Utilities/DynamicArray.h"

// The common classes table: the engine core module's image, 28 core-library
// classes, the rank-1 array class of Single, Double, and three methods, in
// this order (namespace "System" unless named). A missing entry is null.
struct ScriptingManagerClassTable
{
    ScriptingImagePtr engineCoreModuleImage;  // the image of NuvexEngine.Object
    ScriptingClassPtr enumClass;
    ScriptingClassPtr iEnumerator;  // System.Collections
    ScriptingClassPtr systemObject;
    ScriptingClassPtr systemType;
    ScriptingClassPtr valueType;
    ScriptingClassPtr attribute;
    ScriptingClassPtr fixedBufferAttribute;  // System.Runtime.CompilerServices
    ScriptingClassPtr intPtr;
    ScriptingClassPtr uInt16;
    ScriptingClassPtr uInt32;
    ScriptingClassPtr uInt64;
    ScriptingClassPtr int16;
    ScriptingClassPtr int32;
    ScriptingClassPtr int64;
    ScriptingClassPtr boolean;
    ScriptingClassPtr multicastDelegate;
    ScriptingClassPtr attributeUsageAttribute;
    ScriptingClassPtr hashtable;    // System.Collections
    ScriptingClassPtr arrayList;    // System.Collections
    ScriptingClassPtr dateTime;
    ScriptingClassPtr iDictionary;  // System.Collections
    ScriptingClassPtr iList;        // System.Collections
    ScriptingClassPtr sByte;
    ScriptingClassPtr byte;
    ScriptingClassPtr charClass;
    ScriptingClassPtr string;
    ScriptingClassPtr single;
    ScriptingClassPtr singleArray;  // Single[]
    ScriptingClassPtr doubleClass;
    ScriptingMethodPtr iEnumerator_MoveNext;
    ScriptingMethodPtr iEnumerator_get_Current;
    ScriptingMethodPtr iDisposable_Dispose;
};

// A script class that names an engine type, and that type (BuiltinScriptingClasses.h).
struct BuiltinScriptingClassPair
{
    ScriptingClassPtr klass;
    const NativeTypeRecord* type;
};

// A reference to a CodeScript asset, held as its instance ID.
struct CodeScriptReference
{
    int32_t instanceID = 0;

    static const char* GetTypeString() { return "PPtr<CodeScript>"; }
    template<typename TransferFunction>
    void Transfer(TransferFunction& transfer);
};

class ScriptingManager : public GlobalGameManager
{
public:
    // Takes manager slot 5.
    ScriptingManager(MemLabelId label, ObjectCreationMode mode);
    ~ScriptingManager() override;
    const NativeTypeRecord* GetType() const override { return TypeOf<ScriptingManager>(); }

    const ScriptingManagerClassTable& GetCommonClasses() const { return m_CommonClasses; }
    // The script class that stands for the engine type of a runtime type
    // index (its own class, else its nearest base's); null when none or the
    // index lies outside the table.
    ScriptingClassPtr GetScriptClassForNativeTypeIndex(RuntimeTypeIndex index) const
    {
        return index < m_ClassPerNativeType.size() ? m_ClassPerNativeType[index] : nullptr;
    }
    const dynamic_array<BuiltinScriptingClassPair>& GetBuiltinClassPairs() const { return m_BuiltinClassPairs; }
    ScriptCacheTable& GetScriptCacheTable() { return m_ScriptCaches; }

    // Every script of the player, as sorted, unique instance IDs.
    const dynamic_array<CodeScriptReference>& GetScripts() const { return m_Scripts; }
    // Inserts a script's instance ID in order; false when it is listed already.
    bool InsertScript(int32_t instanceID);

    // The assembly list: file names (index 0 first, an empty name keeps its
    // place), their type words and the images opened for them (null where
    // none opened).
    size_t GetAssemblyCount() const { return m_AssemblyNames.size(); }
    const core::string& GetAssemblyNameAt(size_t index) const { return m_AssemblyNames[index]; }
    // The type word of an assembly; 0 past the end of the stored words.
    int32_t GetAssemblyType(size_t index) const { return index < m_AssemblyTypes.size() ? m_AssemblyTypes[index] : 0; }
    ScriptingImagePtr GetAssemblyImage(size_t index) const
    {
        return index < m_AssemblyImages.size() ? m_AssemblyImages[index] : nullptr;
    }

protected:
    friend void BuildBuiltinScriptingClasses(ScriptingManager& manager);

    dynamic_array<CodeScriptReference> m_Scripts;
    ScriptingManagerClassTable m_CommonClasses;
    dynamic_array<ScriptingClassPtr> m_ClassPerNativeType;
    ScriptCacheTable m_ScriptCaches;
    dynamic_array<BuiltinScriptingClassPair> m_BuiltinClassPairs;
    dynamic_array<core::string> m_AssemblyNames;
    dynamic_array<int32_t> m_AssemblyTypes;
    dynamic_array<ScriptingImagePtr> m_AssemblyImages;
};

class CodeManager : public ScriptingManager
{
public:
    static constexpr int32_t kSerializedVersion = 3;

    CodeManager(MemLabelId label, ObjectCreationMode mode);
    ~CodeManager() override;
    const NativeTypeRecord* GetType() const override { return TypeOf<CodeManager>(); }

    // Opens the assemblies, runs the two start-up script calls, fills the
    // common classes table, runs the proxies' lookups, tells the script side
    // the project folder, builds the built-in class maps, installs the log's
    // stack-trace callback, creates the script transfer backends and runs
    // the scripting-types-loaded callbacks, in this order.
    void PostLoadSetup(int32_t mode) override;

    // The class of (assembly file name, namespace, name), no nesting:
    // "mscorlib.dll" is the core library; any other name is looked up among
    // the loaded assemblies (by its stored name or its file name without the
    // extension). A class missing from assembly 0, the engine's facade, is
    // searched in the later assemblies whose type word has bit 1 or 2.
    ScriptingClassPtr FindClass(const char* assembly, const char* ns, const char* name) const;
    // The stored name of an assembly whose image is loaded; "" otherwise.
    core::string GetAssemblyName(int32_t index) const;
    // The index of a loaded image, or -1.
    int32_t GetAssemblyIndex(ScriptingImagePtr image) const;
    // The image of the loaded assembly whose stored name is exactly `name`
    // (entries without an image count as empty names), or null.
    ScriptingImagePtr FindLoadedAssemblyImage(const char* name) const;
    // Replaces the assembly list and forgets what was loaded (set-up at run
    // time; the player reads the list from the global managers file).
    // `types` may be null (all 0). Takes effect at the next PostLoadSetup.
    void SetAssemblies(const char* const* names, const int32_t* types, size_t count);

    // The serialized form (CodeManagerTransfer.h). Reading checks every count
    // and length against the bytes left before allocating; corrupt data is
    // reported and leaves the lists as they were.
    template<typename TransferFunction>
    void Transfer(TransferFunction& transfer);
    NUVEX_DECLARE_TRANSFER_ENTRIES

private:
    struct AssemblyIndexMap;

    // Both read backends: read into temporaries, keep them only when the
    // data was whole.
    template<typename ReadTransfer>
    void ReadChecked(ReadTransfer& transfer);

    void LoadAssemblies();
    void InitCommonClasses();
    void AddAssemblyKey(const core::string& key, int32_t index);

    AssemblyIndexMap* m_AssemblyIndexMap;
};

// The script manager in slot 5: GetCodeManager once the global managers are
// loaded; the IfExists form answers null before (and for a slot holding
// anything else).
CodeManager& GetCodeManager();
CodeManager* GetCodeManagerIfExists();
// Registers CodeManager and its base ScriptingManager with the type registry.
void RegisterCodeManagerType();

// The common classes table of the script manager (all null without one).
const ScriptingManagerClassTable& GetScriptingManagerClassTable();

// The creation of the five script-serialization transfer backends, run by
// PostLoadSetup. Script-object serialization installs it; until then
// nothing is created.
using ScriptingTransferBackendsCreator = void (*)();
void SetScriptingTransferBackendsCreator(ScriptingTransferBackendsCreator creator);
void CreateScriptingTransferBackends();

// A per-thread pointer slot for the persistent manager, which saves, clears
// and restores it around the set-up of loaded objects.
void SetScriptingThreadLocalObject(void* value);
void* GetScriptingThreadLocalObject();
