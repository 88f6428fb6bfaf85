#pragma once
// The two flag words of serialization: the transfer options a backend is
// created with (readable by every transfer function through GetFlags), and
// the meta flags a transfer function gives each field (kept in the field's
// type-tree node and passed to reference remapping).
#include <cstdint>

// Transfer options.
enum TransferOptions : uint32_t
{
    // The data belongs to a serialized file: references are {file ID, path
    // ID} pairs mapped to and from instance IDs; without it a reference is
    // {instance ID, 0}. Always set when objects load from a file.
    kTransferFromSerializedFile = 1u << 0,
    // Building a type tree: fields marked kDebugPropertyMask get no index.
    kTransferSkipDebugPropertyIndex = 1u << 5,
    // Script serialization callbacks are not invoked.
    kTransferNoScriptSerializationCallbacks = 1u << 7,
    // Added by a serialized asset file to the options it was opened with.
    kTransferSerializedFileOpened = 1u << 8,
    // The data is big-endian: the type-tree reader swaps every value.
    kTransferSwapEndianess = 1u << 9,
    // A type tree is built to be compared with a stored one.
    kTransferBuildTypeTreeForComparison = 1u << 13,
    // An object is copied into another in memory: game objects and
    // components leave out their links to each other.
    kTransferSkipGameObjectComponentLinks = 1u << 14,
    // Every load from a serialized file; references are resolved with the
    // thread-safe lookup.
    kTransferThreadedResolve = 1u << 23,
    // A file option: no engine-version check, loaded objects get hide flags 63.
    kTransferIgnoreEngineVersion = 1u << 24
};

// Field meta flags. Bits not named here are carried unchanged for the
// classes' own use.
enum TransferMetaFlags : int32_t
{
    kNoTransferFlags = 0,
    kHideInEditorMask = 1,
    // A strong object reference: the strong-reference collector follows
    // only references with this bit.
    kStrongPPtrMask = 1 << 6,
    // A debug-only field (see kTransferSkipDebugPropertyIndex).
    kDebugPropertyMask = 1 << 12,
    // After the field's data the position is rounded up to a multiple of 4.
    kAlignBytesFlag = 1 << 14,
    // Some descendant carries kAlignBytesFlag: the field's data cannot be
    // copied as one block.
    kAnyChildUsesAlignBytesFlag = 1 << 15,
    // The node of a float vector or quaternion.
    kTransferFloatVectorMetaFlag = 1 << 21,
    // The two fields of an object reference.
    kTransferPPtrFieldMetaFlags = (1 << 23) | kHideInEditorMask
};
