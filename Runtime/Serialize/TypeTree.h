#pragma once
// The serialized layout of one class: every field its transfer function
// visits, in visiting order, with field name, type name, fixed byte size (or
// -1 for "variable"), version and meta flags. Built from live classes by
// TypeTreeBuildTransfer, stored in serialized asset files, compared to decide
// whether stored data reads with the sequential backend, and walked by
// TypeTreeReadTransfer to read data of another layout.
//
// A tree is a flat array of nodes in depth-first pre-order (a node, all its
// descendants, then its next sibling); it always has the root. Names are
// 32-bit references: bit 31 set, an offset into the common string buffer
// (CommonString.h); clear, an offset into the tree's own buffer of
// zero-terminated names. A tree is built by one thread and then only read;
// walking it allocates nothing.
#include <cstddef>
#include <cstdint>
#include "Runtime/Allocator/MemoryLabels.h"
#include "Runtime/Utilities/DynamicArray.h"

// One field. The same 24 bytes in memory and in the node blob of a
// serialized file.
struct TypeTreeNode
{
    int16_t m_Version;     // the field's layout version (new nodes: 1)
    uint8_t m_Depth;       // the root is 0, a child its parent's + 1
    uint8_t m_IsArray;     // bit 0: an array ("size", then the element)
    uint32_t m_TypeOffset; // string reference of the type name
    uint32_t m_NameOffset; // string reference of the field name
    int32_t m_ByteSize;    // fixed data size, -1 when variable
    int32_t m_Index;       // running number in visiting order, -1 for none
    uint32_t m_MetaFlag;   // TransferMetaFlags and the classes' own bits
};
static_assert(sizeof(TypeTreeNode) == 24, "a node is stored byte for byte");

// Bit 31 of a string reference: the offset is into the common buffer.
inline constexpr uint32_t kTypeTreeCommonStringBit = 0x80000000u;

class TypeTree;

// A position in a tree: a value type, copied freely, not owning the tree. An
// empty cursor has no tree; every query of an empty cursor answers empty.
class TypeTreeCursor
{
public:
    TypeTreeCursor() = default;
    TypeTreeCursor(const TypeTree* tree, uint32_t position) : m_Tree(tree), m_Position(position) {}

    bool IsValid() const { return m_Tree != nullptr; }
    const TypeTree* GetTree() const { return m_Tree; }
    uint32_t GetPosition() const { return m_Position; }
    // The node at the cursor (the cursor is valid).
    const TypeTreeNode& GetNode() const;
    // The resolved names; null for a reference that points nowhere.
    const char* Name() const;
    const char* Type() const;

    // The first child: the next node when it is exactly one level deeper.
    TypeTreeCursor Children() const;
    // The next node of the same depth before any node of smaller depth.
    TypeTreeCursor Next() const;
    // The nearest earlier node one level up.
    TypeTreeCursor Parent() const;
    // The last node reached by Next from here (this one when it has none).
    TypeTreeCursor Last() const;
    // The child of `path`'s first '.'-separated name, then its child of the
    // next name, and so on; empty when a step finds nothing (an empty name,
    // as after a trailing '.', finds nothing).
    TypeTreeCursor FindByPath(const char* path) const;

    bool operator==(const TypeTreeCursor& other) const
    {
        return m_Tree == other.m_Tree && (m_Tree == nullptr || m_Position == other.m_Position);
    }
    bool operator!=(const TypeTreeCursor& other) const { return !(*this == other); }

private:
    const TypeTree* m_Tree = nullptr;
    uint32_t m_Position = 0;
};

class TypeTree
{
public:
    // A fresh tree: the root alone (version 1, size -1, index -1), empty
    // buffers, everything under `label`.
    explicit TypeTree(MemLabelId label = kMemTypeTree);
    TypeTree(const TypeTree& other);
    TypeTree& operator=(const TypeTree& other);

    // Back to a fresh tree.
    void Reset();

    // Empty only for a tree whose nodes were emptied from outside.
    TypeTreeCursor Root() const { return m_Nodes.empty() ? TypeTreeCursor() : TypeTreeCursor(this, 0); }
    // Appends a node one level below `parent` with the fresh-node defaults.
    // Appending keeps pre-order because nodes are only ever added under the
    // node opened last.
    TypeTreeCursor AddChildNode(const TypeTreeCursor& parent);
    TypeTreeNode& GetNode(const TypeTreeCursor& cursor) { return m_Nodes[cursor.GetPosition()]; }
    const TypeTreeNode& GetNode(const TypeTreeCursor& cursor) const { return m_Nodes[cursor.GetPosition()]; }

    // Store an interned reference to `text` (see InternString).
    void SetTypeString(const TypeTreeCursor& cursor, const char* text);
    void SetNameString(const TypeTreeCursor& cursor, const char* text);
    // The reference `text` gets: bit 31 | its offset when it is a common
    // word (by address when it points into the common buffer, else by
    // content), else the offset of an equal name in the own buffer, else
    // the offset at which it is appended.
    uint32_t InternString(const char* text);
    // The text of a reference; null when it points outside its buffer.
    const char* GetString(uint32_t reference) const;

    // The offset of a node's field inside the described object (or
    // 0x80000000 | offset inside the second region); -1 where unknown.
    // Filled only when building from a live object, never stored.
    void SetByteOffset(const TypeTreeCursor& cursor, int32_t offset);
    int32_t GetByteOffset(const TypeTreeCursor& cursor) const;

    size_t GetNodeCount() const { return m_Nodes.size(); }
    const dynamic_array<TypeTreeNode>& GetNodes() const { return m_Nodes; }
    dynamic_array<TypeTreeNode>& GetNodes() { return m_Nodes; }
    const dynamic_array<char>& GetStringBuffer() const { return m_StringBuffer; }
    dynamic_array<char>& GetStringBuffer() { return m_StringBuffer; }
    const dynamic_array<int32_t>& GetByteOffsets() const { return m_ByteOffsets; }
    MemLabelId GetMemoryLabel() const { return m_Nodes.get_memory_label(); }

private:
    void AddRoot();

    dynamic_array<TypeTreeNode> m_Nodes;
    dynamic_array<char> m_StringBuffer;
    dynamic_array<int32_t> m_ByteOffsets;
};

// Name equality of type trees: two nulls are equal, a null and a text are
// not; two pointers into the common buffer are equal only when they are the
// same pointer; otherwise the characters decide.
bool TypeTreeNameEqual(const char* a, const char* b);

// Tree equality: equal byte sizes, versions, names, type names and
// kAlignBytesFlag bits, and pairwise equal children in order. Other meta
// flags, m_Index and byte offsets do not count. The cursor form compares the
// subtrees under two nodes.
bool TypeTreeEqual(const TypeTree& a, const TypeTree& b);
bool TypeTreeEqual(const TypeTreeCursor& a, const TypeTreeCursor& b);
