#pragma once
// The version list of the downloadable asset bundles: one BundleVersionEntry
// per bundle, read from the JSON document the bundle server publishes (an
// array of entries whose member names are the field names below). Main
// thread.
#include "Game/Core/GameScriptClass.h"
#include "ScriptApi/Core/Hash128.h"

namespace Game
{
class BundleVersionEntry : public ScriptingObject
{
public:
    // In declaration order; the document's member names are these names.
    ScriptingStringPtr group;
    ScriptingStringPtr name;                       // the bundle name; also its file name
    int32_t version;
    int32_t id;                                    // the bundle id
    ScriptingStringPtr hash;                       // the content hash in the engine's text form
    int64_t crc;
    int32_t size;                                  // the file size in bytes
    int64_t timestamp;
    int32_t priority;
    ScriptingListOf<ScriptingStringPtr>* dependencies;  // never null once constructed
    bool preload;

    // The reader's constructor: no dependencies.
    void Construct();
    // Copies the ten scalars; the dependencies are a new list of the array's
    // names (empty for a null array).
    void Construct(ScriptingStringPtr group, ScriptingStringPtr name, int32_t version, int32_t id, ScriptingStringPtr hash,
                   int64_t crc, int32_t size, int64_t timestamp, int32_t priority,
                   ScriptingArrayOf<ScriptingStringPtr>* dependencies, bool preload);

    // The content hash parsed from its text (the engine's parse: malformed
    // digits read as 0).
    NuvexEngine::Hash128 get_Hash();
    // The bundle's file name under the persistent data path: its name (the
    // empty text for a null name). Bundle names come from the server, so
    // only a name IsSafeFileName accepts may be joined to a folder.
    ScriptingStringPtr get_FileName();
    int32_t get_Priority() const { return priority; }
    bool HasSize() const { return size > 0; }
    bool HasDependencies() const { return dependencies != nullptr && dependencies->m_Size > 0; }

    // Whether a bundle file name stays inside its folder: not absolute and
    // holding no "..", "/", "\\" or NUL. The empty name is accepted (it
    // names the folder itself, never a file).
    static bool IsSafeFileName(ScriptingStringPtr fileName);
};

class BundleVersionList : public ScriptingObject
{
public:
    ScriptingStringPtr m_Text;                          // empty at start
    ScriptingListOf<BundleVersionEntry*>* m_Entries;    // replaced by each parsed document

    void Construct();

    int32_t get_Count() const { return m_Entries->m_Size; }
    // Null past the end (and below 0).
    BundleVersionEntry* GetAt(int32_t index);
    // Linear searches in list order: the first match, else null.
    BundleVersionEntry* FindByName(ScriptingStringPtr name);
    BundleVersionEntry* FindById(int32_t id);
    BundleVersionEntry* FindByHash(const NuvexEngine::Hash128& hash);

    // Reads a version document (a JSON array of entries) with JsonReader.
    // On success the entries are replaced (null elements are dropped, a
    // missing or null dependency array reads as an empty list) and true is
    // answered. Text that is not one JSON array, or does not parse, raises
    // the reader's exception and keeps the previous entries.
    bool ParseDocument(ScriptingStringPtr text);
};

// The document's array as the JSON reader reads it: a record whose one
// member holds the array.
class BundleVersionDocument : public ScriptingObject
{
public:
    ScriptingArrayOf<BundleVersionEntry*>* items;
};
}  // namespace Game
