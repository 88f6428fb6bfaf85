#include "Runtime/Serialize/TypeTreeReadTransfer.h"
#include "Runtime/Logging/LogAssert.h"
#include "Runtime/Serialize/SerializedFieldRenames.h"

namespace
{
constexpr size_t kTypeTreeReadInitialStackCapacity = 64;
constexpr int32_t kTypeTreeReadNoCachedElement = 0x7FFFFFFF;
constexpr uint32_t kTypeTreeReadBlockBreakingFlags = kAlignBytesFlag | kAnyChildUsesAlignBytesFlag;
} // namespace

TypeTreeReadTransfer::TypeTreeReadTransfer()
    : m_Tree(nullptr),
      m_Nodes(nullptr),
      m_NodeCount(0),
      m_Root(kNoNode),
      m_Start(0),
      m_End(0),
      m_Flags(0),
      m_Label(kMemSerialization),
      m_Entries(kMemSerialization),
      m_Arrays(kMemSerialization),
      m_Renames(nullptr),
      m_ElementBudget(0),
      m_DidReadLastProperty(false),
      m_Failed(false)
{
    m_Entries.reserve(kTypeTreeReadInitialStackCapacity);
    m_Arrays.reserve(kTypeTreeReadInitialStackCapacity);
}

TypeTreeReadTransfer::~TypeTreeReadTransfer() = default;

void TypeTreeReadTransfer::Setup(const TypeTreeCursor& storedRoot, uint64_t start, uint64_t size, uint32_t flags,
                                 MemLabelId label)
{
    m_Tree = storedRoot.GetTree();
    m_Nodes = m_Tree != nullptr ? m_Tree->GetNodes().data() : nullptr;
    m_NodeCount = m_Tree != nullptr ? static_cast<uint32_t>(m_Tree->GetNodeCount()) : 0;
    m_Root = storedRoot.IsValid() ? storedRoot.GetPosition() : kNoNode;
    m_Start = start;
    m_End = size > UINT64_MAX - start ? UINT64_MAX : start + size;
    m_Flags = flags;
    m_Label = label;
    m_Entries.clear();
    m_Arrays.clear();
    m_Renames = nullptr;
    m_ElementBudget = m_End - m_Start;
    m_DidReadLastProperty = false;
    m_Failed = false;
}

// Tree walking ----------------------------------------------------------------------------

uint32_t TypeTreeReadTransfer::FirstChild(uint32_t node) const
{
    const uint32_t next = node + 1;
    if (next < m_NodeCount && m_Nodes[next].m_Depth == m_Nodes[node].m_Depth + 1)
        return next;
    return kNoNode;
}

uint32_t TypeTreeReadTransfer::NextSibling(uint32_t node) const
{
    const uint8_t depth = m_Nodes[node].m_Depth;
    for (uint32_t i = node + 1; i < m_NodeCount; ++i)
    {
        if (m_Nodes[i].m_Depth == depth)
            return i;
        if (m_Nodes[i].m_Depth < depth)
            break;
    }
    return kNoNode;
}

uint64_t TypeTreeReadTransfer::MinimumElementSize(uint32_t node) const
{
    // In the order Skip decides: a fixed size is stepped over whatever the
    // node says of itself otherwise. It is taken as Skip takes it, unsigned,
    // so a stored size below -1 is a huge one and no count of such elements
    // fits: stepping over them can never pass the end.
    const TypeTreeNode& n = m_Nodes[node];
    if (n.m_ByteSize != -1 && (n.m_MetaFlag & kAnyChildUsesAlignBytesFlag) == 0)
        return n.m_ByteSize != 0 ? static_cast<uint64_t>(static_cast<uint32_t>(n.m_ByteSize)) : 1;
    return (n.m_IsArray & 1) != 0 ? 4 : 1;
}

void TypeTreeReadTransfer::Fail()
{
    m_Failed = true;
}

int32_t TypeTreeReadTransfer::ReadCountAt(uint64_t position)
{
    int32_t count = 0;
    m_Cache.ReadAt(&count, position, 4);
    if ((m_Flags & kTransferSwapEndianess) != 0)
        SwapEndianBytes(count);
    return count;
}

uint64_t TypeTreeReadTransfer::Skip(uint32_t node, uint64_t position)
{
    if (m_Failed)
        return m_End;
    const TypeTreeNode& n = m_Nodes[node];
    if (n.m_ByteSize != -1 && (n.m_MetaFlag & kAnyChildUsesAlignBytesFlag) == 0)
    {
        const uint64_t size = static_cast<uint32_t>(n.m_ByteSize);
        if (position > m_End || size > m_End - position)
        {
            Fail();
            return m_End;
        }
        position += size;
    }
    else if ((n.m_IsArray & 1) != 0)
    {
        if (position > m_End || m_End - position < 4)
        {
            Fail();
            return m_End;
        }
        const int32_t count = ReadCountAt(position);
        position += 4;
        const uint32_t sizeNode = FirstChild(node);
        const uint32_t element = sizeNode != kNoNode ? NextSibling(sizeNode) : kNoNode;
        if (count != 0)
        {
            // A count the remaining bytes cannot hold ends the read: no loop
            // runs over it.
            if (count < 0 || element == kNoNode ||
                static_cast<uint64_t>(count) > (m_End - position) / MinimumElementSize(element))
            {
                Fail();
                return m_End;
            }
            const TypeTreeNode& e = m_Nodes[element];
            if (e.m_ByteSize != -1 && (e.m_MetaFlag & kTypeTreeReadBlockBreakingFlags) == 0)
            {
                position += static_cast<uint64_t>(count) * static_cast<uint32_t>(e.m_ByteSize);
            }
            else
            {
                for (int32_t i = 0; i < count && !m_Failed; ++i)
                {
                    const uint64_t before = position;
                    position = Skip(element, position);
                    // An element that took no bytes holds no array, so every
                    // further one takes none either.
                    if (position == before)
                        break;
                }
            }
        }
    }
    else
    {
        for (uint32_t child = FirstChild(node); child != kNoNode && !m_Failed; child = NextSibling(child))
            position = Skip(child, position);
    }
    if (m_Failed)
        return m_End;
    if ((n.m_MetaFlag & kAlignBytesFlag) != 0)
    {
        // Padding a writer left off at the very end of the data is no fault.
        const uint64_t padding = (4 - (position & 3)) & 3;
        position = padding <= m_End - position ? position + padding : m_End;
    }
    return position;
}

uint64_t TypeTreeReadTransfer::SkipStoredField(const TypeTreeCursor& node, uint64_t position)
{
    if (!node.IsValid() || node.GetTree() != m_Tree || node.GetPosition() >= m_NodeCount)
        return position;
    return Skip(node.GetPosition(), position);
}

// Field entries ---------------------------------------------------------------------------

void TypeTreeReadTransfer::PushEntry(uint32_t node, const char* type, uint64_t position)
{
    m_Entries.push_back(FieldEntry{node, type, position, 1, FirstChild(node), position});
}

void TypeTreeReadTransfer::PrepareElement(uint64_t position)
{
    FieldEntry& entry = m_Entries.back();
    entry.position = position;
    entry.hint = FirstChild(entry.node);
    entry.hintPosition = position;
}

TypeTreeCursor TypeTreeReadTransfer::GetActiveNode() const
{
    return m_Entries.empty() ? TypeTreeCursor() : TypeTreeCursor(m_Tree, m_Entries.back().node);
}

uint64_t TypeTreeReadTransfer::GetActivePosition() const
{
    return m_Entries.empty() ? m_Start : m_Entries.back().position;
}

int TypeTreeReadTransfer::BeginTransfer(const char* name, const char* type, ConversionFunction* conversion, int32_t flags)
{
    if (conversion != nullptr)
        *conversion = nullptr;
    m_DidReadLastProperty = false;
    if (m_Failed || m_Root == kNoNode)
        return 0;

    if (m_Entries.empty())
    {
        if (!TypeTreeNameEqual(NodeName(m_Root), name))
            ErrorString("name != m_OldBaseType.Name()");
        PushEntry(m_Root, type, m_Start);
        return 1;
    }

    // Declaration order first: from the search hint on, names only.
    FieldEntry& entry = m_Entries.back();
    uint32_t match = kNoNode;
    uint64_t position = entry.hintPosition;
    for (uint32_t child = entry.hint; child != kNoNode; child = NextSibling(child))
    {
        if (TypeTreeNameEqual(NodeName(child), name))
        {
            match = child;
            break;
        }
        position = Skip(child, position);
        if (m_Failed)
            return 0;
    }

    // Then from the first child, old names too. Without old names only the
    // children before the hint can still match.
    if (match == kNoNode)
    {
        const SerializedFieldRenameMap::OldNames* local =
            m_Renames != nullptr ? m_Renames->Find(entry.requestedType, name) : nullptr;
        const SerializedFieldRenameMap* globalMap = GetSerializedFieldRenames();
        const SerializedFieldRenameMap::OldNames* global =
            globalMap != nullptr ? globalMap->Find(entry.requestedType, name) : nullptr;
        const bool renamed = local != nullptr || global != nullptr;
        position = entry.position;
        for (uint32_t child = FirstChild(entry.node); child != kNoNode && (renamed || child != entry.hint);
             child = NextSibling(child))
        {
            const char* stored = NodeName(child);
            if (TypeTreeNameEqual(stored, name) || (local != nullptr && local->Contains(stored)) ||
                (global != nullptr && global->Contains(stored)))
            {
                match = child;
                break;
            }
            position = Skip(child, position);
            if (m_Failed)
                return 0;
        }
        if (match == kNoNode)
            return 0;
    }
    entry.hint = match;
    entry.hintPosition = position;

    // The element of an array: element number `counter`.
    if ((m_Nodes[entry.node].m_IsArray & 1) != 0 && match != FirstChild(entry.node) && !m_Arrays.empty())
    {
        ArrayState& array = m_Arrays.back();
        const int32_t k = array.counter;
        if (k < 0 || k >= array.count)
            return 0; // not stored
        const TypeTreeNode& element = m_Nodes[match];
        if (element.m_ByteSize == -1 || (element.m_MetaFlag & kTypeTreeReadBlockBreakingFlags) != 0)
        {
            uint64_t at = position;
            int32_t index = 0;
            if (k >= array.cachedIndex)
            {
                at = array.cachedPosition;
                index = array.cachedIndex;
            }
            for (; index < k; ++index)
            {
                at = Skip(match, at);
                if (m_Failed)
                    return 0;
            }
            array.cachedIndex = k;
            array.cachedPosition = at;
            position = at;
        }
        else
        {
            // The count was checked against the bytes left: no overflow.
            position += static_cast<uint64_t>(k) * static_cast<uint32_t>(element.m_ByteSize);
        }
        ++array.counter;
    }

    PushEntry(match, type, position);

    const TypeTreeNode& found = m_Nodes[match];
    const char* storedType = NodeType(match);
    if ((flags & 1) != 0 || TypeTreeNameEqual(storedType, type))
    {
        if (found.m_ByteSize == -1)
            return 1;
        return (found.m_MetaFlag & kTypeTreeReadBlockBreakingFlags) == 0 ? 2 : 1;
    }
    if (conversion != nullptr)
        *conversion = FindConversion(storedType, type);
    return -1;
}

void TypeTreeReadTransfer::EndTransfer()
{
    if (!m_Entries.empty())
    {
        const FieldEntry done = m_Entries.back();
        m_Entries.pop_back();
        if (!m_Entries.empty())
            AdvanceHintPast(done);
    }
    m_DidReadLastProperty = true;
}

void TypeTreeReadTransfer::AdvanceHintPast(const FieldEntry& done)
{
    // Fields are mostly read in their stored order: when the field just read
    // is the one the search starts from and its data has a fixed size, the
    // next search starts after it, at the position Skip would give, without
    // comparing its name again. Array elements keep their own positions;
    // fields of other shapes are skipped by the next search as before.
    FieldEntry& parent = m_Entries.back();
    if (parent.hint != done.node || parent.hintPosition != done.position || (m_Nodes[parent.node].m_IsArray & 1) != 0)
        return;
    const TypeTreeNode& n = m_Nodes[done.node];
    if (n.m_ByteSize == -1 || (n.m_MetaFlag & kAnyChildUsesAlignBytesFlag) != 0)
        return;
    const uint64_t size = static_cast<uint32_t>(n.m_ByteSize);
    if (done.position > m_End || size > m_End - done.position)
        return;  // the next search reports it
    uint64_t next = done.position + size;
    if ((n.m_MetaFlag & kAlignBytesFlag) != 0)
    {
        const uint64_t padding = (4 - (next & 3)) & 3;
        next = padding <= m_End - next ? next + padding : m_End;
    }
    parent.hint = NextSibling(done.node);
    parent.hintPosition = next;
}

int TypeTreeReadTransfer::BeginArrayTransfer(const char* name, const char* type, int32_t& count)
{
    count = 0;
    if (BeginTransfer(name, type, nullptr, 0) == 0)
        return 0;
    const uint32_t arrayNode = m_Entries.back().node;
    if ((m_Nodes[arrayNode].m_IsArray & 1) == 0)
    {
        // Not stored as an array: nothing to read as one.
        m_Entries.pop_back();
        return 0;
    }
    const uint64_t arrayPosition = m_Entries.back().position;

    ConversionFunction conversion = nullptr;
    int32_t stored = 0;
    const int result = BeginTransfer(CommonString::kSize, CommonString::kInt, &conversion, 0);
    if (result > 0)
        stored = ReadCountAt(GetActivePosition());
    else if (result < 0 && conversion != nullptr)
        conversion(&stored, *this);
    if (result != 0)
        EndTransfer();

    // The count must fit the bytes after it, each element taking at least
    // its fixed size (or one byte): anything else ends the read before a
    // container is sized by it.
    const uint32_t sizeNode = FirstChild(arrayNode);
    const uint32_t element = sizeNode != kNoNode ? NextSibling(sizeNode) : kNoNode;
    const uint64_t dataStart = arrayPosition + 4;
    if (stored != 0)
    {
        if (stored < 0 || element == kNoNode || dataStart > m_End ||
            static_cast<uint64_t>(stored) > (m_End - dataStart) / MinimumElementSize(element) ||
            static_cast<uint64_t>(stored) > m_ElementBudget)
        {
            Fail();
            m_Entries.pop_back();
            return 0;
        }
        m_ElementBudget -= static_cast<uint64_t>(stored);
    }
    count = stored;
    m_Arrays.push_back(ArrayState{0, stored, kTypeTreeReadNoCachedElement, UINT64_MAX});
    return 1;
}

void TypeTreeReadTransfer::SetArrayElementIndex(int32_t index)
{
    if (!m_Arrays.empty())
        m_Arrays.back().counter = index;
}

void TypeTreeReadTransfer::EndArrayTransfer()
{
    if (!m_Arrays.empty())
        m_Arrays.pop_back();
    EndTransfer();
}

// Versions --------------------------------------------------------------------------------

void TypeTreeReadTransfer::SetVersion(int32_t version)
{
    if (!m_Entries.empty())
        m_Entries.back().expectedVersion = version;
}

bool TypeTreeReadTransfer::IsCurrentVersion() const
{
    return !m_Entries.empty() && m_Entries.back().expectedVersion == m_Nodes[m_Entries.back().node].m_Version;
}

bool TypeTreeReadTransfer::IsOldVersion(int32_t version) const
{
    return !m_Entries.empty() && m_Nodes[m_Entries.back().node].m_Version == version;
}

bool TypeTreeReadTransfer::IsVersionSmallerOrEqual(int32_t version) const
{
    return !m_Entries.empty() && m_Nodes[m_Entries.back().node].m_Version <= version;
}

void TypeTreeReadTransfer::SetRequestedType(const char* type)
{
    if (!m_Entries.empty())
        m_Entries.back().requestedType = type;
}

// Strings, typeless data, streaming info ----------------------------------------------------

bool TypeTreeReadTransfer::ReadString(core::string& value)
{
    int32_t count = 0;
    if (BeginArrayTransfer(CommonString::kArray, CommonString::kArray, count) == 0)
        return false;
    value.resize(static_cast<size_t>(count));
    if (count != 0)
    {
        const int result = BeginTransfer(CommonString::kData, CommonString::kChar, nullptr, 1);
        if (result != 0)
        {
            const int32_t elementSize = m_Nodes[m_Entries.back().node].m_ByteSize;
            SetArrayElementIndex(0);
            if (result == 2 && elementSize == 1)
            {
                m_Cache.ReadLargeAt(&value[0], GetActivePosition(), static_cast<uint64_t>(count));
                EndTransfer();
            }
            else
            {
                EndTransfer();
                for (int32_t i = 0; i < count; ++i)
                    TransferField(value[static_cast<size_t>(i)], CommonString::kData, 1);
            }
        }
    }
    EndArrayTransfer();
    return true;
}

void TypeTreeReadTransfer::TransferTypelessHeader(uint32_t& count, const char* name, int32_t)
{
    int32_t stored = 0;
    if (BeginArrayTransfer(name, CommonString::kTypelessData, stored) == 0)
    {
        count = 0;
        return;
    }
    count = static_cast<uint32_t>(stored);
    EndArrayTransfer();
}

void TypeTreeReadTransfer::TransferTypelessBytes(uint32_t size, void* data)
{
    if (size != 0 && data != nullptr)
        m_Cache.ReadLarge(data, size);
}

void TypeTreeReadTransfer::TransferStreamingInfo(StreamingInfo& info, const char* name)
{
    ConversionFunction conversion = nullptr;
    const int result = BeginTransfer(name, "StreamingInfo", &conversion, 1);
    if (result == 0)
        return;
    if (result < 0)
    {
        if (conversion != nullptr)
            conversion(&info, *this);
    }
    else
    {
        TransferField(info.offset, "offset", 0);
        TransferField(info.size, CommonString::kSize, 0);
        TransferField(info.path, "path", 0);
    }
    EndTransfer();
}
