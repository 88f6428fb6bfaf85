#pragma once
// JsonNode: the SDK bridge's script-side JSON document model. One class whose
// instances form a tree; a reader that builds a tree from JSON text, and
// writers that print it back compact or indented, at once or in steps spread
// over frames; member and entry access, editing that changes a node's kind
// when it has to, merging, and text maps.
//
// The library logs nothing and never raises for bad input: malformed text
// reads as nodes of kind Null.
//
// Strings are kept as written. A string read from JSON text keeps its
// escape sequences undecoded (a backslash and the next character stay two
// characters), and the writer puts a string's text back between quotation
// marks without escaping anything. A string made by code is written
// unchanged, so its maker supplies text that is already JSON-escaped.
//
// Nodes are shared by reference and never copied implicitly: every node
// handed to an operation is stored itself. A tree is used by one thread at a
// time (the main thread); the stepwise writers share one stopwatch
// (JsonStepClock.h).
#include <cstdint>
#include "Runtime/Scripting/ScriptClass.h"
#include "Runtime/Scripting/ScriptDelegate.h"

// The bridge's script classes live in the game's assembly, outside any
// namespace.
#define NUVEX_BRIDGE_ASSEMBLY "Assembly-CSharp.dll"
#define NUVEX_BRIDGE_NAMESPACE ""

template<class K, class V>
class ScriptingDictionaryOf;
class JsonNode;
class JsonTextBuilder;

// The callbacks of the access operations; several targets run in the order
// they were combined, synchronously on the calling thread.
class JsonNodeFiller : public ScriptingDelegate
{
public:
    void Invoke(JsonNode* node) { InvokeEntries(node); }
};
class JsonMissingHandler : public ScriptingDelegate
{
public:
    void Invoke(ScriptingStringPtr name) { InvokeEntries(name); }
};
class JsonFoundHandler : public ScriptingDelegate
{
public:
    void Invoke(JsonNode* value) { InvokeEntries(value); }
};

// Maps from text to text and from text to node: the class library's
// dictionary with reference values shared over object.
using JsonTextMap = ScriptingDictionaryOf<ScriptingStringPtr, ScriptingObject*>;

class JsonNode : public ScriptingObject
{
public:
    enum class Kind : int32_t
    {
        Null = 0,
        String = 1,
        Number = 2,
        Object = 3,    // names and values in insertion order; names may repeat
        Array = 4,
        Bool = 5,
        Raw = 6        // text printed verbatim; keeps the lists it had
    };

    // Levels the writers descend below the node being printed.
    static constexpr int32_t maxPrintDepth = 100;
    // Writing time per step of the stepwise writer: eight milliseconds, a
    // 32-bit float compared as a double.
    static constexpr float stepBudgetSeconds = 0.008f;
    // Containers nested deeper than this below the text being read read as
    // Null: the reader recurses once per level, and deeper input would
    // exhaust the stack.
    static constexpr int32_t maxReadNesting = 512;

    // Fields, in declaration order (script fields of the same names).
    Kind kind;
    ScriptingListOf<JsonNode*>* values;           // array entries or member values; may be absent
    ScriptingListOf<ScriptingStringPtr>* names;   // member names; names[i] belongs to values[i]
    ScriptingStringPtr text;                      // a string's raw text, or a raw node's printed text
    float number;
    bool isInteger;                               // `integer` holds the exact value
    int64_t integer;
    bool boolean;

    // --- Construction -----------------------------------------------------
    // The script constructors; each Create below answers a new node made by
    // the matching one.
    void Construct() {}                           // kind Null, no lists
    void Construct(Kind kind);                    // Object: two empty lists; Array: empty values
    void Construct(bool value);
    void Construct(float value);                  // Number, isInteger clear
    void Construct(int32_t value);                // Number with the exact integer
    void Construct(int64_t value);
    void ConstructFromTextMap(JsonTextMap* map);  // Object of String members, in the map's order
    void ConstructFromNodeMap(JsonTextMap* map);  // Object of the map's nodes themselves
    void Construct(ScriptingArrayOf<JsonNode*>* nodes);  // Array of the elements, absent ones included
    void Construct(JsonNodeFiller* filler);       // a Null node handed to the filler
    void Construct(ScriptingStringPtr text, int32_t maxDepth, bool keepExcessAsRaw, bool strict);  // the reader

    static JsonNode* CreateEmpty();
    static JsonNode* CreateNull();
    static JsonNode* Create(Kind kind);
    static JsonNode* CreateObject();
    static JsonNode* CreateArray();
    static JsonNode* Create(bool value);
    static JsonNode* Create(float value);
    static JsonNode* Create(int32_t value);
    static JsonNode* Create(int64_t value);
    static JsonNode* CreateString(ScriptingStringPtr text);  // no escaping
    static JsonNode* CreateRaw(ScriptingStringPtr text);
    static JsonNode* Create(JsonTextMap* textMap);
    static JsonNode* Create(JsonNodeFiller* filler);
    // The reader. maxDepth -2: unlimited; -1: members are not parsed (kept
    // as raw nodes with keepExcessAsRaw, dropped without); n >= 0: containers
    // n levels below come out empty. keepExcessAsRaw and strict (the text
    // must start with "[" or "{") apply to this node only.
    static JsonNode* Parse(ScriptingStringPtr text, int32_t maxDepth = -2, bool keepExcessAsRaw = false, bool strict = false);

    // --- Queries ----------------------------------------------------------
    bool IsNull() const { return kind == Kind::Null; }
    bool IsString() const { return kind == Kind::String; }
    bool IsNumber() const { return kind == Kind::Number; }
    bool IsBool() const { return kind == Kind::Bool; }
    bool IsArray() const { return kind == Kind::Array; }
    bool IsObject() const { return kind == Kind::Object || kind == Kind::Raw; }
    bool IsContainer() const { return kind == Kind::Object || kind == Kind::Array; }
    // Entries in `values`; -1 when it is absent.
    int32_t Count() const;
    float AsFloat() const { return number; }
    // A node reference as a flag: true when present.
    static bool op_Implicit(JsonNode* node) { return node != nullptr; }

    // --- Writing ----------------------------------------------------------
    ScriptingStringPtr Print(bool pretty = false);
    ScriptingStringPtr ToString() { return Print(false); }
    ScriptingStringPtr ToString(bool pretty) { return Print(pretty); }
    // A step sequence: absent items while the text is not ready (advance
    // again, typically next frame), then the whole text as the last item.
    ScriptingIEnumerator* PrintSteps(bool pretty = false);
    // Writes this node at `depth` below the node being printed.
    void WriteTo(int32_t depth, JsonTextBuilder* builder, bool pretty);
    ScriptingIEnumerator* WriteStepsTo(int32_t depth, JsonTextBuilder* builder, bool pretty);
    // Turns the node into a raw node of its compact text (lists kept).
    void MakeRaw();
    ScriptingIEnumerator* MakeRawSteps();
    // An independent tree read back from the compact text.
    JsonNode* Copy();

    // --- Arrays and entries -----------------------------------------------
    // Makes this node an array when it is not one (other fields stay) and
    // appends; an absent node is ignored.
    void Append(JsonNode* node);
    void Append(bool value);
    void Append(float value);
    void Append(int32_t value);
    void Append(ScriptingStringPtr text);
    void Append(JsonNodeFiller* filler);
    // values[index], or none outside 0 to Count() - 1.
    JsonNode* At(int32_t index);
    JsonNode* get_Item(int32_t index) { return At(index); }
    // Replaces values[index]; an index outside the entries does nothing.
    void SetAt(int32_t index, JsonNode* node);
    void set_Item(int32_t index, JsonNode* node) { SetAt(index, node); }

    // --- Objects and members ----------------------------------------------
    // Makes this node an object when it is not one (an array's entries get
    // their index texts as names) and appends the member; a repeated name is
    // not looked for. An absent node is ignored.
    void AddMember(ScriptingStringPtr name, JsonNode* node);
    void AddMember(ScriptingStringPtr name, bool value);
    void AddMember(ScriptingStringPtr name, float value);
    void AddMember(ScriptingStringPtr name, int32_t value);
    void AddMember(ScriptingStringPtr name, int64_t value);
    void AddMember(ScriptingStringPtr name, JsonNodeFiller* filler);
    void AddMember(ScriptingStringPtr name, ScriptingStringPtr text);
    // Removes the first member of the name, then adds the node at the end;
    // an absent node only removes.
    void SetMember(ScriptingStringPtr name, JsonNode* node);
    void SetMember(ScriptingStringPtr name, ScriptingStringPtr text);
    void SetMember(ScriptingStringPtr name, bool value);
    void SetMember(ScriptingStringPtr name, float value);
    void SetMember(ScriptingStringPtr name, int32_t value);
    void set_Item(ScriptingStringPtr name, JsonNode* node) { SetMember(name, node); }
    void RemoveMember(ScriptingStringPtr name);
    // Objects and raw nodes only; other kinds have no members.
    bool HasMember(ScriptingStringPtr name);
    bool HasMembers(ScriptingArrayOf<ScriptingStringPtr>* memberNames);
    JsonNode* Member(ScriptingStringPtr name);
    JsonNode* get_Item(ScriptingStringPtr name) { return Member(name); }
    void VisitMember(ScriptingStringPtr name, JsonFoundHandler* onFound, JsonMissingHandler* onMissing);

    // Typed lookups: true when the member was found. The fallback forms set
    // `out` to the fallback first; the handler forms call the handler with
    // the name when the member is missing. The member's field is read
    // whatever its kind; integral results come from the float `number`
    // (truncated, clamped to the target's range, NaN as 0).
    bool TryGet(bool& out, ScriptingStringPtr name, bool fallback);
    bool TryGet(bool& out, ScriptingStringPtr name, JsonMissingHandler* onMissing);
    bool TryGet(float& out, ScriptingStringPtr name, float fallback);
    bool TryGet(float& out, ScriptingStringPtr name, JsonMissingHandler* onMissing);
    bool TryGet(int32_t& out, ScriptingStringPtr name, int32_t fallback);
    bool TryGet(int32_t& out, ScriptingStringPtr name, JsonMissingHandler* onMissing);
    bool TryGet(int64_t& out, ScriptingStringPtr name, int64_t fallback);
    bool TryGet(int64_t& out, ScriptingStringPtr name, JsonMissingHandler* onMissing);
    bool TryGet(uint32_t& out, ScriptingStringPtr name, uint32_t fallback);
    bool TryGet(uint32_t& out, ScriptingStringPtr name, JsonMissingHandler* onMissing);
    bool TryGet(ScriptingStringPtr& out, ScriptingStringPtr name, ScriptingStringPtr fallback);
    bool TryGet(ScriptingStringPtr& out, ScriptingStringPtr name, JsonMissingHandler* onMissing);

    // --- Whole nodes ------------------------------------------------------
    // Kind Null, lists emptied (kept), text empty, number 0, boolean false;
    // the integer fields stay.
    void Clear();
    // Appends other's entries and names (the same nodes) and copies its
    // scalar fields and kind.
    void TakeOver(JsonNode* other);
    // Merges other into this node; nodes of other are inserted themselves.
    void Merge(JsonNode* other);
    // An object's string, number and boolean members as texts; no map for
    // other kinds, or when a kept name repeats.
    JsonTextMap* ToTextMap();

    // The float conversions to integers of the typed lookups.
    static int32_t ToInt32(float value);
    static int64_t ToInt64(float value);
    static uint32_t ToUInt32(float value);
    // A float in the general format with 7 significant digits, invariant.
    static ScriptingStringPtr FormatFloat(float value);

private:
    void ReadFrom(const char16_t* chars, int32_t length, int32_t maxDepth, bool keepExcessAsRaw, bool strict, int32_t nesting);
    void ScanMembers(const char16_t* chars, int32_t length, int32_t maxDepth, bool keepExcessAsRaw, int32_t nesting);
    int32_t IndexOfName(ScriptingStringPtr name);
    void ConvertToObject();
    JsonNode* FindForLookup(ScriptingStringPtr name, bool rawToo);
};

// The list classes the tree keeps.
// (List<string> is registered with the game's core library.)
