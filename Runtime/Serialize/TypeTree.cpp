#include "Runtime/Serialize/TypeTree.h"
#include <cstring>
#include "Runtime/BaseClasses/CommonString.h"
#include "Runtime/Serialize/TransferFlags.h"

namespace
{
TypeTreeNode MakeFreshTypeTreeNode(uint8_t depth)
{
    TypeTreeNode node;
    node.m_Version = 1;
    node.m_Depth = depth;
    node.m_IsArray = 0;
    node.m_TypeOffset = 0;
    node.m_NameOffset = 0;
    node.m_ByteSize = -1;
    node.m_Index = -1;
    node.m_MetaFlag = 0;
    return node;
}
} // namespace

// TypeTree ---------------------------------------------------------------------------------

TypeTree::TypeTree(MemLabelId label) : m_Nodes(label), m_StringBuffer(label), m_ByteOffsets(label)
{
    AddRoot();
}

TypeTree::TypeTree(const TypeTree& other)
    : m_Nodes(other.m_Nodes), m_StringBuffer(other.m_StringBuffer), m_ByteOffsets(other.m_ByteOffsets)
{
}

TypeTree& TypeTree::operator=(const TypeTree& other)
{
    if (this != &other)
    {
        m_Nodes = other.m_Nodes;
        m_StringBuffer = other.m_StringBuffer;
        m_ByteOffsets = other.m_ByteOffsets;
    }
    return *this;
}

void TypeTree::AddRoot()
{
    m_Nodes.push_back(MakeFreshTypeTreeNode(0));
}

void TypeTree::Reset()
{
    m_Nodes.clear();
    m_StringBuffer.clear();
    m_ByteOffsets.clear();
    AddRoot();
}

TypeTreeCursor TypeTree::AddChildNode(const TypeTreeCursor& parent)
{
    const uint8_t depth = static_cast<uint8_t>(m_Nodes[parent.GetPosition()].m_Depth + 1);
    m_Nodes.push_back(MakeFreshTypeTreeNode(depth));
    return TypeTreeCursor(this, static_cast<uint32_t>(m_Nodes.size() - 1));
}

uint32_t TypeTree::InternString(const char* text)
{
    if (text == nullptr)
        text = "";
    if (const char* common = CommonStringTable::Find(text))
        return kTypeTreeCommonStringBit | static_cast<uint32_t>(common - GetCommonStringBuffer());

    const size_t length = std::strlen(text);
    const char* buffer = m_StringBuffer.data();
    const size_t size = m_StringBuffer.size();
    for (size_t offset = 0; offset < size;)
    {
        const char* name = buffer + offset;
        const void* terminator = std::memchr(name, 0, size - offset);
        const size_t nameLength = terminator != nullptr ? static_cast<const char*>(terminator) - name : size - offset;
        if (nameLength == length && std::memcmp(name, text, length) == 0)
            return static_cast<uint32_t>(offset);
        offset += nameLength + 1;
    }
    // Appended after the last name; a buffer that lost its final terminator
    // (read from a file) gets it back first so the new name starts cleanly.
    if (size != 0 && m_StringBuffer[size - 1] != '\0')
        m_StringBuffer.push_back('\0');
    const uint32_t offset = static_cast<uint32_t>(m_StringBuffer.size());
    for (size_t i = 0; i <= length; ++i)
        m_StringBuffer.push_back(text[i]);
    return offset;
}

void TypeTree::SetTypeString(const TypeTreeCursor& cursor, const char* text)
{
    const uint32_t reference = InternString(text);
    m_Nodes[cursor.GetPosition()].m_TypeOffset = reference;
}

void TypeTree::SetNameString(const TypeTreeCursor& cursor, const char* text)
{
    const uint32_t reference = InternString(text);
    m_Nodes[cursor.GetPosition()].m_NameOffset = reference;
}

const char* TypeTree::GetString(uint32_t reference) const
{
    if ((reference & kTypeTreeCommonStringBit) != 0)
    {
        const uint32_t offset = reference & ~kTypeTreeCommonStringBit;
        return offset < kCommonStringBufferSize ? GetCommonStringBuffer() + offset : nullptr;
    }
    // A stored buffer is trusted only when it ends with a terminator, so
    // that every name in it ends inside it.
    const size_t size = m_StringBuffer.size();
    if (reference >= size || m_StringBuffer[size - 1] != '\0')
        return nullptr;
    return m_StringBuffer.data() + reference;
}

void TypeTree::SetByteOffset(const TypeTreeCursor& cursor, int32_t offset)
{
    const size_t position = cursor.GetPosition();
    if (m_ByteOffsets.size() <= position)
        m_ByteOffsets.resize_initialized(position + 1, -1);
    m_ByteOffsets[position] = offset;
}

int32_t TypeTree::GetByteOffset(const TypeTreeCursor& cursor) const
{
    const size_t position = cursor.GetPosition();
    return position < m_ByteOffsets.size() ? m_ByteOffsets[position] : -1;
}

// TypeTreeCursor ---------------------------------------------------------------------------

const TypeTreeNode& TypeTreeCursor::GetNode() const
{
    return m_Tree->GetNodes()[m_Position];
}

const char* TypeTreeCursor::Name() const
{
    return m_Tree != nullptr ? m_Tree->GetString(GetNode().m_NameOffset) : nullptr;
}

const char* TypeTreeCursor::Type() const
{
    return m_Tree != nullptr ? m_Tree->GetString(GetNode().m_TypeOffset) : nullptr;
}

TypeTreeCursor TypeTreeCursor::Children() const
{
    if (m_Tree == nullptr)
        return TypeTreeCursor();
    const dynamic_array<TypeTreeNode>& nodes = m_Tree->GetNodes();
    const uint32_t next = m_Position + 1;
    if (next < nodes.size() && nodes[next].m_Depth == nodes[m_Position].m_Depth + 1)
        return TypeTreeCursor(m_Tree, next);
    return TypeTreeCursor();
}

TypeTreeCursor TypeTreeCursor::Next() const
{
    if (m_Tree == nullptr)
        return TypeTreeCursor();
    const dynamic_array<TypeTreeNode>& nodes = m_Tree->GetNodes();
    const uint8_t depth = nodes[m_Position].m_Depth;
    for (size_t i = m_Position + 1; i < nodes.size(); ++i)
    {
        if (nodes[i].m_Depth == depth)
            return TypeTreeCursor(m_Tree, static_cast<uint32_t>(i));
        if (nodes[i].m_Depth < depth)
            break;
    }
    return TypeTreeCursor();
}

TypeTreeCursor TypeTreeCursor::Parent() const
{
    if (m_Tree == nullptr)
        return TypeTreeCursor();
    const dynamic_array<TypeTreeNode>& nodes = m_Tree->GetNodes();
    const uint8_t depth = nodes[m_Position].m_Depth;
    if (depth == 0)
        return TypeTreeCursor();
    for (uint32_t i = m_Position; i-- > 0;)
        if (nodes[i].m_Depth == depth - 1)
            return TypeTreeCursor(m_Tree, i);
    return TypeTreeCursor();
}

TypeTreeCursor TypeTreeCursor::Last() const
{
    TypeTreeCursor last = *this;
    for (TypeTreeCursor next = Next(); next.IsValid(); next = next.Next())
        last = next;
    return last;
}

TypeTreeCursor TypeTreeCursor::FindByPath(const char* path) const
{
    if (m_Tree == nullptr || path == nullptr)
        return TypeTreeCursor();
    const char* dot = std::strchr(path, '.');
    const size_t length = dot != nullptr ? static_cast<size_t>(dot - path) : std::strlen(path);
    if (length == 0)
        return TypeTreeCursor();
    for (TypeTreeCursor child = Children(); child.IsValid(); child = child.Next())
    {
        const char* name = child.Name();
        if (name == nullptr || std::strncmp(name, path, length) != 0 || name[length] != '\0')
            continue;
        return dot != nullptr ? child.FindByPath(dot + 1) : child;
    }
    return TypeTreeCursor();
}

// Comparisons ------------------------------------------------------------------------------

bool TypeTreeNameEqual(const char* a, const char* b)
{
    if (a == b)
        return true;
    if (a == nullptr || b == nullptr)
        return false;
    if (IsCommonStringPointer(a) && IsCommonStringPointer(b))
        return false;
    return std::strcmp(a, b) == 0;
}

bool TypeTreeEqual(const TypeTreeCursor& a, const TypeTreeCursor& b)
{
    if (!a.IsValid() || !b.IsValid())
        return a.IsValid() == b.IsValid();
    // Pre-order with depths fixes the shape: two subtrees are equal when
    // their node sequences agree node by node in relative depth and fields.
    const dynamic_array<TypeTreeNode>& nodesA = a.GetTree()->GetNodes();
    const dynamic_array<TypeTreeNode>& nodesB = b.GetTree()->GetNodes();
    const int depthA = nodesA[a.GetPosition()].m_Depth;
    const int depthB = nodesB[b.GetPosition()].m_Depth;
    size_t i = a.GetPosition();
    size_t j = b.GetPosition();
    for (;;)
    {
        const TypeTreeNode& x = nodesA[i];
        const TypeTreeNode& y = nodesB[j];
        if (x.m_Depth - depthA != y.m_Depth - depthB || x.m_ByteSize != y.m_ByteSize || x.m_Version != y.m_Version ||
            ((x.m_MetaFlag ^ y.m_MetaFlag) & kAlignBytesFlag) != 0)
            return false;
        if (!TypeTreeNameEqual(a.GetTree()->GetString(x.m_NameOffset), b.GetTree()->GetString(y.m_NameOffset)) ||
            !TypeTreeNameEqual(a.GetTree()->GetString(x.m_TypeOffset), b.GetTree()->GetString(y.m_TypeOffset)))
            return false;
        ++i;
        ++j;
        const bool endA = i >= nodesA.size() || nodesA[i].m_Depth <= depthA;
        const bool endB = j >= nodesB.size() || nodesB[j].m_Depth <= depthB;
        if (endA || endB)
            return endA == endB;
    }
}

bool TypeTreeEqual(const TypeTree& a, const TypeTree& b)
{
    return TypeTreeEqual(a.Root(), b.Root());
}
