#pragma once
// Turns a readable JSON value into the stored bytes of one object, driven by
// the class's type tree (the one TypeTreeBuildTransfer makes): the fields in
// tree order at their natural widths, little-endian, arrays and strings as a
// 32-bit count and their elements, the position rounded up to 4 after every
// field that carries kAlignBytesFlag, references as a 4-byte file ID and an
// 8-byte path ID.
//
// The source's forms: numbers for numbers, true/false for bool, a text for a
// string, an array for an array (a text for an array of char), an object
// (or an array, positionally) for a composite, a map as an array of
// {"first", "second"} or, for text keys, an object; a reference as null or
// {"file": <name, empty for this file>, "pathID": <number>}.
//
// A field the source leaves out keeps the class's default: its bytes are
// copied from the default object's stored bytes, walked in step with the
// tree. Inside array elements (which have no default) it is zero, empty or
// null. Every mistake names the JSON path.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>
#include <rapidjson/fwd.h>

class TypeTree;
class TypeTreeCursor;

namespace DataBuilder
{
// Answers the local file ID of a referenced file name ("" is the file
// itself, 0); false with `error` set for a name it does not know.
using ReferenceFileResolver = std::function<bool(const std::string& fileName, int32_t& fileID, std::string& error)>;

struct EncodedReference
{
    int32_t fileID = 0;
    int64_t pathID = 0;
};

struct EncodeResult
{
    bool ok = false;
    std::string error; // "<JSON path>: <what is wrong>"
    std::vector<uint8_t> bytes;
    // Every non-null reference written, in order.
    std::vector<EncodedReference> references;
};

// `fields` is a JSON object whose members are the root's children; `path`
// is its JSON path in the source (for messages); `defaults` are the stored
// bytes of a freshly made object of the class (empty: none, every field
// left out is zero, empty or null).
EncodeResult EncodeObject(const TypeTree& tree, const rapidjson::Value& fields, const std::string& path,
                          const std::vector<uint8_t>& defaults, const ReferenceFileResolver& resolver);

// The non-null references stored in `bytes` (an object's data along its
// tree), in order; false when the data does not fit the tree.
bool CollectStoredReferences(const TypeTree& tree, const std::vector<uint8_t>& bytes, std::vector<EncodedReference>& out);

// The end of the field at `cursor` whose data starts at `position` of
// `bytes` (alignment included); false when the data ends before it.
bool SkipStoredField(const TypeTreeCursor& cursor, const std::vector<uint8_t>& bytes, size_t& position);
} // namespace DataBuilder
