// Fuzz target: the sample-data builder's reading of a source object. Any
// bytes are parsed as JSON and encoded along a fixed type tree holding every
// node kind the encoder knows (each leaf width, texts, arrays of composites
// with aligned members, a map, references, a positional composite, an
// unknown leaf), over default bytes. The encoder must answer an error or
// bytes the tree's own walk accepts whole, without crashing; the references
// it lists must be the ones the stored bytes hold.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>
#include <rapidjson/document.h>
#include "Runtime/Allocator/MemoryManager.h"
#include "Runtime/Serialize/TransferFlags.h"
#include "Runtime/Serialize/TypeTree.h"
#include "Runtime/Threads/Thread.h"
#include "Runtime/Utilities/InitCleanupCallbacks.h"
#include "Tools/DataBuilder/SampleDataEncoder.h"

namespace
{
TypeTree* s_SampleFuzzTree = nullptr;
std::vector<uint8_t>* s_SampleFuzzDefaults = nullptr;

TypeTreeCursor SampleFuzzAdd(const TypeTreeCursor& parent, const char* type, const char* name, int32_t size, uint32_t flags = 0,
                             bool array = false)
{
    TypeTreeCursor node = s_SampleFuzzTree->AddChildNode(parent);
    s_SampleFuzzTree->SetTypeString(node, type);
    s_SampleFuzzTree->SetNameString(node, name);
    s_SampleFuzzTree->GetNode(node).m_ByteSize = size;
    s_SampleFuzzTree->GetNode(node).m_MetaFlag = flags;
    s_SampleFuzzTree->GetNode(node).m_IsArray = array ? 1 : 0;
    return node;
}

TypeTreeCursor SampleFuzzArray(const TypeTreeCursor& parent, uint32_t flags = 0)
{
    TypeTreeCursor array = SampleFuzzAdd(parent, "Array", "Array", -1, flags, true);
    SampleFuzzAdd(array, "int", "size", 4);
    return array;
}

void SampleFuzzString(const TypeTreeCursor& parent, const char* name, uint32_t flags = 0)
{
    TypeTreeCursor text = SampleFuzzAdd(parent, "string", name, -1, flags);
    SampleFuzzAdd(SampleFuzzArray(text, kAlignBytesFlag), "char", "data", 1);
}

void SampleFuzzReference(const TypeTreeCursor& parent, const char* name)
{
    TypeTreeCursor reference = SampleFuzzAdd(parent, "PPtr<Object>", name, 12);
    SampleFuzzAdd(reference, "int", "m_FileID", 4);
    SampleFuzzAdd(reference, "SInt64", "m_PathID", 8);
}

void SampleFuzzBuildTree()
{
    s_SampleFuzzTree = new TypeTree();
    const TypeTreeCursor root = s_SampleFuzzTree->Root();
    s_SampleFuzzTree->SetTypeString(root, "Base");
    s_SampleFuzzTree->SetNameString(root, "Base");
    SampleFuzzAdd(root, "bool", "flag", 1, kAlignBytesFlag);
    SampleFuzzAdd(root, "SInt8", "tiny", 1);
    SampleFuzzAdd(root, "UInt16", "short", 2);
    SampleFuzzAdd(root, "unsigned int", "count", 4);
    SampleFuzzAdd(root, "SInt64", "big", 8);
    SampleFuzzAdd(root, "UInt64", "huge", 8);
    SampleFuzzAdd(root, "float", "speed", 4);
    SampleFuzzAdd(root, "double", "precise", 8);
    SampleFuzzString(root, "name");
    SampleFuzzReference(root, "target");
    TypeTreeCursor list = SampleFuzzAdd(root, "vector", "items", -1, kAlignBytesFlag);
    TypeTreeCursor item = SampleFuzzAdd(SampleFuzzArray(list), "Item", "data", -1);
    SampleFuzzAdd(item, "UInt8", "kind", 1, kAlignBytesFlag);
    SampleFuzzString(item, "tag");
    SampleFuzzReference(item, "link");
    TypeTreeCursor bytes = SampleFuzzAdd(root, "vector", "bytes", -1);
    SampleFuzzAdd(SampleFuzzArray(bytes, kAlignBytesFlag), "UInt8", "data", 1);
    TypeTreeCursor map = SampleFuzzAdd(root, "map", "lookup", -1);
    TypeTreeCursor pair = SampleFuzzAdd(SampleFuzzArray(map), "pair", "data", -1);
    SampleFuzzString(pair, "first");
    SampleFuzzReference(pair, "second");
    TypeTreeCursor vector = SampleFuzzAdd(root, "Vector3f", "at", 12);
    SampleFuzzAdd(vector, "float", "x", 4);
    SampleFuzzAdd(vector, "float", "y", 4);
    SampleFuzzAdd(vector, "float", "z", 4);
    SampleFuzzAdd(root, "Matrix3x3", "opaque", 4);

    // The defaults: everything zero or empty, the name "default".
    rapidjson::Document fields;
    fields.Parse(R"({"name": "default"})");
    DataBuilder::EncodeResult zero = DataBuilder::EncodeObject(
        *s_SampleFuzzTree, fields, "$", {}, [](const std::string&, int32_t& fileID, std::string&) {
            fileID = 0;
            return true;
        });
    s_SampleFuzzDefaults = new std::vector<uint8_t>(zero.bytes);
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Thread::SetMainThreadID();
    GetMemoryManager().InitializeMainThread();
    ExecuteInitializations();
    SampleFuzzBuildTree();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    rapidjson::Document document;
    document.Parse(reinterpret_cast<const char*>(data), size);
    if (document.HasParseError())
        return 0;
    // "other" is the one external; anything else is unknown.
    const DataBuilder::ReferenceFileResolver resolver = [](const std::string& name, int32_t& fileID, std::string& error) {
        if (name.empty())
            fileID = 0;
        else if (name == "other")
            fileID = 1;
        else
        {
            error = "unknown";
            return false;
        }
        return true;
    };
    const DataBuilder::EncodeResult result = DataBuilder::EncodeObject(*s_SampleFuzzTree, document, "$", *s_SampleFuzzDefaults, resolver);
    if (!result.ok)
    {
        if (result.error.empty() || result.error[0] != '$')
            std::abort();
        return 0;
    }
    std::vector<DataBuilder::EncodedReference> stored;
    if (!DataBuilder::CollectStoredReferences(*s_SampleFuzzTree, result.bytes, stored) || stored.size() != result.references.size())
        std::abort();
    for (size_t i = 0; i < stored.size(); ++i)
        if (stored[i].fileID != result.references[i].fileID || stored[i].pathID != result.references[i].pathID)
            std::abort();
    return 0;
}
