#include "Runtime/Serialize/TypeTreeBuildTransfer.h"
#include <climits>

TypeTreeBuildTransfer::TypeTreeBuildTransfer(TypeTree& tree, uint32_t flags, const void* object, size_t objectSize)
    : m_Flags(flags),
      m_Tree(tree),
      m_Open(kMemTempAlloc),
      m_Object(static_cast<const uint8_t*>(object)),
      m_ObjectSize(object != nullptr ? objectSize : 0),
      m_SecondRegion(nullptr),
      m_SecondRegionSize(0),
      m_NextIndex(0),
      m_TypelessDataPending(false)
{
}

void TypeTreeBuildTransfer::SetSecondRegion(const void* address, size_t size)
{
    m_SecondRegion = static_cast<const uint8_t*>(address);
    m_SecondRegionSize = address != nullptr ? size : 0;
}

TypeTreeCursor TypeTreeBuildTransfer::GetActiveNode() const
{
    return m_Open.empty() ? TypeTreeCursor() : TypeTreeCursor(&m_Tree, m_Open.back().position);
}

void TypeTreeBuildTransfer::BeginTransfer(const char* name, const char* type, const void* address, int32_t metaFlags)
{
    TypeTreeCursor node;
    uint32_t flags = static_cast<uint32_t>(metaFlags);
    if (m_Open.empty())
    {
        node = m_Tree.Root();
        if (!node.IsValid())
        {
            m_Tree.Reset();
            node = m_Tree.Root();
        }
    }
    else
    {
        OpenNode& parent = m_Open.back();
        node = m_Tree.AddChildNode(TypeTreeCursor(&m_Tree, parent.position));
        parent.lastChild = static_cast<int32_t>(node.GetPosition());
        // Flags such as hidden and strong reference hold for every
        // descendant; "a descendant is aligned" is the child's own business.
        flags = (flags | m_Tree.GetNodes()[parent.position].m_MetaFlag) & ~static_cast<uint32_t>(kAnyChildUsesAlignBytesFlag);
    }
    m_Tree.SetTypeString(node, type);
    m_Tree.SetNameString(node, name);

    TypeTreeNode& n = m_Tree.GetNode(node);
    n.m_MetaFlag = flags;
    n.m_ByteSize = 0;
    if ((flags & kDebugPropertyMask) != 0 && (m_Flags & kTransferSkipDebugPropertyIndex) != 0)
        n.m_Index = -1;
    else
        n.m_Index = m_NextIndex++;

    if (address != nullptr && m_Object != nullptr)
    {
        const uint8_t* field = static_cast<const uint8_t*>(address);
        if (field >= m_Object && static_cast<size_t>(field - m_Object) < m_ObjectSize)
            m_Tree.SetByteOffset(node, static_cast<int32_t>(field - m_Object));
        else if (m_SecondRegion != nullptr && field >= m_SecondRegion &&
                 static_cast<size_t>(field - m_SecondRegion) < m_SecondRegionSize)
            m_Tree.SetByteOffset(node, static_cast<int32_t>(static_cast<uint32_t>(field - m_SecondRegion) | 0x80000000u));
    }
    m_Open.push_back(OpenNode{node.GetPosition(), -1});
}

void TypeTreeBuildTransfer::SetByteSize(int32_t size)
{
    if (!m_Open.empty())
        m_Tree.GetNodes()[m_Open.back().position].m_ByteSize = size;
}

void TypeTreeBuildTransfer::EndTransfer()
{
    if (m_Open.empty())
        return;
    const uint32_t closed = m_Open.back().position;
    m_Open.pop_back();
    if (m_Open.empty())
        return;
    dynamic_array<TypeTreeNode>& nodes = m_Tree.GetNodes();
    TypeTreeNode& parent = nodes[m_Open.back().position];
    const TypeTreeNode& child = nodes[closed];
    if (parent.m_ByteSize == -1 || child.m_ByteSize == -1)
        parent.m_ByteSize = -1;
    else
    {
        const int64_t sum = static_cast<int64_t>(parent.m_ByteSize) + child.m_ByteSize;
        parent.m_ByteSize = sum > INT32_MAX ? -1 : static_cast<int32_t>(sum);
    }
    if ((child.m_MetaFlag & kAnyChildUsesAlignBytesFlag) != 0)
        parent.m_MetaFlag |= kAnyChildUsesAlignBytesFlag;
}

void TypeTreeBuildTransfer::BeginArrayTransfer(const char* name, const char* type, const void* countAddress, int32_t metaFlags)
{
    BeginTransfer(name, type, nullptr, metaFlags);
    m_Tree.GetNodes()[m_Open.back().position].m_IsArray = 1;
    BeginTransfer(CommonString::kSize, CommonString::kInt, countAddress, kNoTransferFlags);
    SetByteSize(4);
    EndTransfer();
}

void TypeTreeBuildTransfer::EndArrayTransfer()
{
    SetByteSize(-1);
    EndTransfer();
}

void TypeTreeBuildTransfer::SetVersion(int32_t version)
{
    if (!m_Open.empty())
        m_Tree.GetNodes()[m_Open.back().position].m_Version = static_cast<int16_t>(version);
}

void TypeTreeBuildTransfer::Align()
{
    if (m_Open.empty() || m_Open.back().lastChild < 0)
        return;
    dynamic_array<TypeTreeNode>& nodes = m_Tree.GetNodes();
    nodes[static_cast<uint32_t>(m_Open.back().lastChild)].m_MetaFlag |= kAlignBytesFlag;
    nodes[m_Open.back().position].m_MetaFlag |= kAnyChildUsesAlignBytesFlag;
}

void TypeTreeBuildTransfer::TransferString(const void* address, const char* name, int32_t metaFlags)
{
    BeginTransfer(name, CommonString::kString, address, metaFlags);
    BeginArrayTransfer(CommonString::kArray, CommonString::kArray, nullptr, kHideInEditorMask);
    BeginTransfer(CommonString::kData, CommonString::kChar, nullptr, kNoTransferFlags);
    SetByteSize(1);
    EndTransfer();
    EndArrayTransfer();
    Align();
    EndTransfer();
}

void TypeTreeBuildTransfer::TransferTypelessHeader(uint32_t& count, const char* name, int32_t metaFlags)
{
    BeginArrayTransfer(name, CommonString::kTypelessData, &count, metaFlags);
    BeginTransfer(CommonString::kData, CommonString::kUInt8, nullptr, metaFlags);
    SetByteSize(1);
    EndTransfer();
    m_TypelessDataPending = true;
    EndArrayTransfer();
    Align();
}

void TypeTreeBuildTransfer::TransferTypelessBytes(uint32_t, void*)
{
    m_TypelessDataPending = false;
}

void TypeTreeBuildTransfer::TransferStreamingInfo(StreamingInfo& info, const char* name)
{
    BeginTransfer(name, "StreamingInfo", &info, kNoTransferFlags);
    BeginTransfer("offset", CommonString::kUnsignedInt, &info.offset, kNoTransferFlags);
    SetByteSize(4);
    EndTransfer();
    BeginTransfer(CommonString::kSize, CommonString::kUnsignedInt, &info.size, kNoTransferFlags);
    SetByteSize(4);
    EndTransfer();
    TransferString(&info.path, "path", kNoTransferFlags);
    EndTransfer();
}
