#include "Tools/DataBuilder/SampleDataEncoder.h"
#include <cmath>
#include <cstring>
#include <limits>
#include <rapidjson/document.h>
#include "Runtime/Serialize/TransferFlags.h"
#include "Runtime/Serialize/TypeTree.h"

namespace DataBuilder
{
namespace
{
enum class SampleLeafKind
{
    kSigned,
    kUnsigned,
    kFloat,
    kBool,
    kUnknown
};

struct SampleLeafType
{
    const char* name;
    SampleLeafKind kind;
    int32_t size;
};

const SampleLeafType kSampleLeafTypes[] = {
    {"bool", SampleLeafKind::kBool, 1},
    {"char", SampleLeafKind::kSigned, 1},
    {"SInt8", SampleLeafKind::kSigned, 1},
    {"UInt8", SampleLeafKind::kUnsigned, 1},
    {"SInt16", SampleLeafKind::kSigned, 2},
    {"short", SampleLeafKind::kSigned, 2},
    {"UInt16", SampleLeafKind::kUnsigned, 2},
    {"unsigned short", SampleLeafKind::kUnsigned, 2},
    {"int", SampleLeafKind::kSigned, 4},
    {"SInt32", SampleLeafKind::kSigned, 4},
    {"UInt32", SampleLeafKind::kUnsigned, 4},
    {"unsigned int", SampleLeafKind::kUnsigned, 4},
    {"Type*", SampleLeafKind::kSigned, 4},
    {"SInt64", SampleLeafKind::kSigned, 8},
    {"long long", SampleLeafKind::kSigned, 8},
    {"UInt64", SampleLeafKind::kUnsigned, 8},
    {"unsigned long long", SampleLeafKind::kUnsigned, 8},
    {"float", SampleLeafKind::kFloat, 4},
    {"double", SampleLeafKind::kFloat, 8},
};

SampleLeafKind SampleLeafKindOf(const TypeTreeCursor& cursor)
{
    const char* type = cursor.Type();
    const int32_t size = cursor.GetNode().m_ByteSize;
    if (type != nullptr)
        for (const SampleLeafType& leaf : kSampleLeafTypes)
            if (std::strcmp(leaf.name, type) == 0 && leaf.size == size)
                return leaf.kind;
    return SampleLeafKind::kUnknown;
}

bool SampleIsArrayNode(const TypeTreeCursor& cursor)
{
    return (cursor.GetNode().m_IsArray & 1) != 0;
}

// The single array child of a container node ("vector", "string", "map",
// "set"...), or empty.
TypeTreeCursor SampleContainerArray(const TypeTreeCursor& cursor)
{
    const TypeTreeCursor child = cursor.Children();
    if (child.IsValid() && SampleIsArrayNode(child) && !child.Next().IsValid())
        return child;
    return TypeTreeCursor();
}

// The element node of an array node ("size" first, then "data").
TypeTreeCursor SampleArrayElement(const TypeTreeCursor& array)
{
    const TypeTreeCursor size = array.Children();
    return size.IsValid() ? size.Next() : TypeTreeCursor();
}

bool SampleIsReference(const TypeTreeCursor& cursor)
{
    const char* type = cursor.Type();
    return type != nullptr && std::strncmp(type, "PPtr<", 5) == 0;
}

bool SampleNameIs(const TypeTreeCursor& cursor, const char* name)
{
    return cursor.Name() != nullptr && std::strcmp(cursor.Name(), name) == 0;
}

std::string SampleMemberPath(const std::string& path, const char* name)
{
    return path + "." + name;
}

std::string SampleIndexPath(const std::string& path, size_t index)
{
    return path + "[" + std::to_string(index) + "]";
}

size_t SampleAlignUp(size_t value)
{
    return (value + 3) / 4 * 4;
}

class SampleObjectEncoder
{
public:
    SampleObjectEncoder(const std::vector<uint8_t>& defaults, const ReferenceFileResolver& resolver)
        : m_Defaults(defaults), m_Resolver(resolver)
    {
    }

    // `value` null: the default's bytes at `defaultAt` when `hasDefault`,
    // else zero. `defaultAt` advances over the field either way (while
    // `hasDefault`).
    bool Field(const TypeTreeCursor& cursor, const rapidjson::Value* value, const std::string& path, bool hasDefault,
               size_t& defaultAt)
    {
        if (value == nullptr && hasDefault)
            return CopyDefault(cursor, defaultAt, path);
        const bool composite = !SampleIsArrayNode(cursor) && !SampleIsReference(cursor) && cursor.Children().IsValid() &&
                               !SampleContainerArray(cursor).IsValid();
        if (hasDefault && !composite && !SkipStoredField(cursor, m_Defaults, defaultAt))
            return Fail(path, "the class's default data ends inside this field");
        bool ok = true;
        if (SampleIsArrayNode(cursor))
            ok = ArrayField(cursor, value, path);
        else if (SampleIsReference(cursor))
            ok = Reference(cursor, value, path);
        else if (!cursor.Children().IsValid())
            ok = Leaf(cursor, value, path);
        else if (TypeTreeCursor array = SampleContainerArray(cursor); array.IsValid())
            ok = Container(cursor, array, value, path);
        else
        {
            ok = Composite(cursor, value, path, hasDefault ? &defaultAt : nullptr);
            if (ok && hasDefault && (cursor.GetNode().m_MetaFlag & kAlignBytesFlag) != 0)
                defaultAt = SampleAlignUp(defaultAt);
        }
        if (ok)
            AlignAfter(cursor);
        return ok;
    }

    // The default's field, node by node (alignment is recomputed here: the
    // field need not land where it lay in the default).
    bool CopyDefault(const TypeTreeCursor& cursor, size_t& at, const std::string& path)
    {
        const TypeTreeNode& node = cursor.GetNode();
        if ((node.m_IsArray & 1) != 0)
        {
            if (at + 4 > m_Defaults.size())
                return Fail(path, "the class's default data ends inside this field");
            uint32_t count = 0;
            std::memcpy(&count, &m_Defaults[at], 4);
            at += 4;
            Append<uint32_t>(count);
            const TypeTreeCursor element = SampleArrayElement(cursor);
            if (!element.IsValid())
                return Fail(path, "an array without an element type");
            for (uint32_t i = 0; i < count; ++i)
                if (!CopyDefault(element, at, path))
                    return false;
        }
        else if (!cursor.Children().IsValid())
        {
            const size_t size = static_cast<size_t>(node.m_ByteSize > 0 ? node.m_ByteSize : 0);
            if (node.m_ByteSize < 0 || at + size > m_Defaults.size())
                return Fail(path, "the class's default data ends inside this field");
            m_Bytes.insert(m_Bytes.end(), m_Defaults.begin() + static_cast<std::ptrdiff_t>(at),
                           m_Defaults.begin() + static_cast<std::ptrdiff_t>(at + size));
            at += size;
        }
        else
        {
            for (TypeTreeCursor child = cursor.Children(); child.IsValid(); child = child.Next())
                if (!CopyDefault(child, at, path))
                    return false;
        }
        if ((node.m_MetaFlag & kAlignBytesFlag) != 0)
            at = SampleAlignUp(at);
        AlignAfter(cursor);
        return true;
    }

    // The root: its children from the members of `fields`.
    bool Root(const TypeTreeCursor& root, const rapidjson::Value& fields, const std::string& path)
    {
        if (!fields.IsObject())
            return Fail(path, "expected an object of fields");
        size_t defaultAt = 0;
        if (!Composite(root, &fields, path, m_Defaults.empty() ? nullptr : &defaultAt))
            return false;
        AlignAfter(root);
        return true;
    }

    std::vector<uint8_t>& Bytes() { return m_Bytes; }
    std::vector<EncodedReference>& References() { return m_References; }
    const std::string& Error() const { return m_Error; }

private:
    bool Fail(const std::string& path, const std::string& what)
    {
        m_Error = path + ": " + what;
        return false;
    }

    void AlignAfter(const TypeTreeCursor& cursor)
    {
        if ((cursor.GetNode().m_MetaFlag & kAlignBytesFlag) != 0)
            m_Bytes.resize(SampleAlignUp(m_Bytes.size()), 0);
    }

    template<typename T>
    void Append(T value)
    {
        const size_t at = m_Bytes.size();
        m_Bytes.resize(at + sizeof(T));
        std::memcpy(&m_Bytes[at], &value, sizeof(T));
    }

    bool Leaf(const TypeTreeCursor& cursor, const rapidjson::Value* value, const std::string& path)
    {
        const int32_t size = cursor.GetNode().m_ByteSize;
        const SampleLeafKind kind = SampleLeafKindOf(cursor);
        if (kind == SampleLeafKind::kUnknown)
            return Fail(path, std::string("a field of type '") + (cursor.Type() != nullptr ? cursor.Type() : "?") +
                                  "' cannot be written from the source");
        if (value == nullptr)
        {
            m_Bytes.resize(m_Bytes.size() + static_cast<size_t>(size), 0);
            return true;
        }
        switch (kind)
        {
        case SampleLeafKind::kBool:
            if (!value->IsBool())
                return Fail(path, "expected true or false");
            Append<uint8_t>(value->GetBool() ? 1 : 0);
            return true;
        case SampleLeafKind::kFloat:
            if (!value->IsNumber())
                return Fail(path, "expected a number");
            if (size == 4)
            {
                const double d = value->GetDouble();
                if (std::isfinite(d) && std::fabs(d) > std::numeric_limits<float>::max())
                    return Fail(path, "the number does not fit a float");
                Append<float>(static_cast<float>(d));
            }
            else
            {
                Append<double>(value->GetDouble());
            }
            return true;
        case SampleLeafKind::kSigned:
        {
            if (!value->IsInt64())
                return Fail(path, "expected a whole number");
            const int64_t v = value->GetInt64();
            const int64_t low = size == 8 ? std::numeric_limits<int64_t>::min() : -(int64_t(1) << (size * 8 - 1));
            const int64_t high = size == 8 ? std::numeric_limits<int64_t>::max() : (int64_t(1) << (size * 8 - 1)) - 1;
            if (v < low || v > high)
                return Fail(path, "the number does not fit " + std::to_string(size * 8) + " bits");
            AppendLittleEndian(static_cast<uint64_t>(v), size);
            return true;
        }
        case SampleLeafKind::kUnsigned:
        {
            if (!value->IsUint64())
                return Fail(path, "expected a whole number not below 0");
            const uint64_t v = value->GetUint64();
            if (size < 8 && v > (uint64_t(1) << (size * 8)) - 1)
                return Fail(path, "the number does not fit " + std::to_string(size * 8) + " bits");
            AppendLittleEndian(v, size);
            return true;
        }
        case SampleLeafKind::kUnknown:
            break;
        }
        return false;
    }

    void AppendLittleEndian(uint64_t value, int32_t size)
    {
        for (int32_t i = 0; i < size; ++i)
            m_Bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
    }

    bool Reference(const TypeTreeCursor& cursor, const rapidjson::Value* value, const std::string& path)
    {
        int32_t fileID = 0;
        int64_t pathID = 0;
        if (value != nullptr && !value->IsNull())
        {
            if (!value->IsObject())
                return Fail(path, "expected null or a reference {\"file\", \"pathID\"}");
            for (auto member = value->MemberBegin(); member != value->MemberEnd(); ++member)
            {
                const std::string name(member->name.GetString(), member->name.GetStringLength());
                if (name != "file" && name != "pathID")
                    return Fail(SampleMemberPath(path, name.c_str()), "unknown member of a reference");
            }
            std::string file;
            if (value->HasMember("file"))
            {
                const rapidjson::Value& f = (*value)["file"];
                if (!f.IsString())
                    return Fail(SampleMemberPath(path, "file"), "expected a file name (empty for this file)");
                file.assign(f.GetString(), f.GetStringLength());
            }
            if (!value->HasMember("pathID") || !(*value)["pathID"].IsInt64())
                return Fail(SampleMemberPath(path, "pathID"), "expected a whole number");
            pathID = (*value)["pathID"].GetInt64();
            std::string error;
            if (!m_Resolver(file, fileID, error))
                return Fail(SampleMemberPath(path, "file"), error);
            if (pathID != 0)
                m_References.push_back(EncodedReference{fileID, pathID});
            else
                fileID = 0;
        }
        // The two children as the tree gives them (file ID, then path ID).
        const TypeTreeCursor first = cursor.Children();
        const TypeTreeCursor second = first.IsValid() ? first.Next() : TypeTreeCursor();
        if (!second.IsValid() || second.Next().IsValid() || first.GetNode().m_ByteSize != 4 ||
            second.GetNode().m_ByteSize != 8)
            return Fail(path, "a reference field of an unexpected layout");
        Append<int32_t>(fileID);
        AlignAfter(first);
        Append<int64_t>(pathID);
        AlignAfter(second);
        return true;
    }

    bool ArrayField(const TypeTreeCursor& array, const rapidjson::Value* value, const std::string& path)
    {
        const TypeTreeCursor element = SampleArrayElement(array);
        if (!element.IsValid())
            return Fail(path, "an array without an element type");
        if (value == nullptr)
        {
            Append<int32_t>(0);
            return true;
        }
        // A text for an array of char or bytes.
        if (value->IsString() && !element.Children().IsValid() && element.GetNode().m_ByteSize == 1)
        {
            Append<int32_t>(static_cast<int32_t>(value->GetStringLength()));
            m_Bytes.insert(m_Bytes.end(), value->GetString(), value->GetString() + value->GetStringLength());
            return true;
        }
        if (!value->IsArray())
            return Fail(path, "expected an array");
        Append<int32_t>(static_cast<int32_t>(value->Size()));
        for (rapidjson::SizeType i = 0; i < value->Size(); ++i)
        {
            size_t unused = 0;
            if (!Field(element, &(*value)[i], SampleIndexPath(path, i), false, unused))
                return false;
        }
        return true;
    }

    bool Container(const TypeTreeCursor& cursor, const TypeTreeCursor& array, const rapidjson::Value* value,
                   const std::string& path)
    {
        const char* type = cursor.Type() != nullptr ? cursor.Type() : "";
        const TypeTreeCursor element = SampleArrayElement(array);
        if (value != nullptr && std::strcmp(type, "string") == 0 && !value->IsString())
            return Fail(path, "expected a text");
        // A map with text keys may be an object: each member a pair.
        if (value != nullptr && value->IsObject() && element.IsValid() && std::strcmp(type, "map") == 0)
        {
            const TypeTreeCursor first = element.Children();
            const TypeTreeCursor second = first.IsValid() ? first.Next() : TypeTreeCursor();
            if (!second.IsValid() || first.Type() == nullptr || std::strcmp(first.Type(), "string") != 0)
                return Fail(path, "a map whose keys are not texts is written as an array of {\"first\", \"second\"}");
            Append<int32_t>(static_cast<int32_t>(value->MemberCount()));
            for (auto member = value->MemberBegin(); member != value->MemberEnd(); ++member)
            {
                const std::string key(member->name.GetString(), member->name.GetStringLength());
                const std::string memberPath = SampleMemberPath(path, key.c_str());
                size_t unused = 0;
                if (!Field(first, &member->name, memberPath, false, unused) ||
                    !Field(second, &member->value, memberPath, false, unused))
                    return false;
                AlignAfter(element);
            }
            AlignAfter(array);
            return true;
        }
        if (!ArrayField(array, value, path))
            return false;
        AlignAfter(array);
        return true;
    }

    bool Composite(const TypeTreeCursor& cursor, const rapidjson::Value* value, const std::string& path,
                   size_t* defaultAt)
    {
        if (value != nullptr && !value->IsObject() && !value->IsArray())
            return Fail(path, "expected an object (or an array of the fields in order)");
        // Every member must name a field.
        if (value != nullptr && value->IsObject())
        {
            for (auto member = value->MemberBegin(); member != value->MemberEnd(); ++member)
            {
                const std::string name(member->name.GetString(), member->name.GetStringLength());
                bool known = false;
                for (TypeTreeCursor child = cursor.Children(); child.IsValid() && !known; child = child.Next())
                    known = SampleNameIs(child, name.c_str());
                if (!known)
                    return Fail(SampleMemberPath(path, name.c_str()),
                                std::string("no such field in '") + (cursor.Type() != nullptr ? cursor.Type() : "?") + "'");
            }
        }
        rapidjson::SizeType positional = 0;
        if (value != nullptr && value->IsArray())
        {
            rapidjson::SizeType children = 0;
            for (TypeTreeCursor child = cursor.Children(); child.IsValid(); child = child.Next())
                ++children;
            if (value->Size() != children)
                return Fail(path, "expected " + std::to_string(children) + " values in order");
        }
        size_t unusedDefault = 0;
        size_t& at = defaultAt != nullptr ? *defaultAt : unusedDefault;
        for (TypeTreeCursor child = cursor.Children(); child.IsValid(); child = child.Next())
        {
            const char* name = child.Name() != nullptr ? child.Name() : "?";
            const rapidjson::Value* childValue = nullptr;
            std::string childPath;
            if (value != nullptr && value->IsArray())
            {
                childValue = &(*value)[positional];
                childPath = SampleIndexPath(path, positional);
                ++positional;
            }
            else
            {
                childPath = SampleMemberPath(path, name);
                if (value != nullptr && value->HasMember(name))
                    childValue = &(*value)[name];
            }
            if (!Field(child, childValue, childPath, defaultAt != nullptr, at))
                return false;
        }
        return true;
    }

    const std::vector<uint8_t>& m_Defaults;
    const ReferenceFileResolver& m_Resolver;
    std::vector<uint8_t> m_Bytes;
    std::vector<EncodedReference> m_References;
    std::string m_Error;
};
} // namespace

namespace
{
bool SampleCollectField(const TypeTreeCursor& cursor, const std::vector<uint8_t>& bytes, size_t& position,
                        std::vector<EncodedReference>& out)
{
    const TypeTreeNode& node = cursor.GetNode();
    if (SampleIsReference(cursor) && (node.m_IsArray & 1) == 0)
    {
        const size_t start = position;
        if (!SkipStoredField(cursor, bytes, position) || start + 12 > bytes.size())
            return false;
        EncodedReference reference;
        std::memcpy(&reference.fileID, &bytes[start], 4);
        std::memcpy(&reference.pathID, &bytes[start + 4], 8);
        if (reference.pathID != 0)
            out.push_back(reference);
        return true;
    }
    if ((node.m_IsArray & 1) != 0)
    {
        if (position + 4 > bytes.size())
            return false;
        uint32_t count = 0;
        std::memcpy(&count, &bytes[position], 4);
        position += 4;
        const TypeTreeCursor element = SampleArrayElement(cursor);
        if (!element.IsValid())
            return false;
        for (uint32_t i = 0; i < count; ++i)
            if (!SampleCollectField(element, bytes, position, out))
                return false;
    }
    else if (!cursor.Children().IsValid())
    {
        if (node.m_ByteSize < 0)
            return false;
        position += static_cast<size_t>(node.m_ByteSize);
    }
    else
    {
        for (TypeTreeCursor child = cursor.Children(); child.IsValid(); child = child.Next())
            if (!SampleCollectField(child, bytes, position, out))
                return false;
    }
    if ((node.m_MetaFlag & kAlignBytesFlag) != 0)
        position = SampleAlignUp(position);
    return position <= bytes.size();
}
} // namespace

bool CollectStoredReferences(const TypeTree& tree, const std::vector<uint8_t>& bytes, std::vector<EncodedReference>& out)
{
    size_t position = 0;
    return SampleCollectField(tree.Root(), bytes, position, out) && position == bytes.size();
}

bool SkipStoredField(const TypeTreeCursor& cursor, const std::vector<uint8_t>& bytes, size_t& position)
{
    const TypeTreeNode& node = cursor.GetNode();
    if ((node.m_IsArray & 1) != 0)
    {
        if (position + 4 > bytes.size())
            return false;
        uint32_t count = 0;
        std::memcpy(&count, &bytes[position], 4);
        position += 4;
        const TypeTreeCursor element = SampleArrayElement(cursor);
        if (!element.IsValid())
            return false;
        // Fixed-size elements without alignment skip in one step.
        if (!element.Children().IsValid() && element.GetNode().m_ByteSize > 0 &&
            (element.GetNode().m_MetaFlag & kAlignBytesFlag) == 0)
        {
            const uint64_t span = uint64_t(count) * static_cast<uint64_t>(element.GetNode().m_ByteSize);
            if (span > bytes.size() - position)
                return false;
            position += static_cast<size_t>(span);
        }
        else
        {
            for (uint32_t i = 0; i < count; ++i)
                if (!SkipStoredField(element, bytes, position))
                    return false;
        }
    }
    else if (!cursor.Children().IsValid())
    {
        if (node.m_ByteSize < 0)
            return false;
        position += static_cast<size_t>(node.m_ByteSize);
    }
    else
    {
        for (TypeTreeCursor child = cursor.Children(); child.IsValid(); child = child.Next())
            if (!SkipStoredField(child, bytes, position))
                return false;
    }
    if ((node.m_MetaFlag & kAlignBytesFlag) != 0)
        position = SampleAlignUp(position);
    return position <= bytes.size();
}

EncodeResult EncodeObject(const TypeTree& tree, const rapidjson::Value& fields, const std::string& path,
                          const std::vector<uint8_t>& defaults, const ReferenceFileResolver& resolver)
{
    EncodeResult result;
    SampleObjectEncoder encoder(defaults, resolver);
    if (!encoder.Root(tree.Root(), fields, path))
    {
        result.error = encoder.Error();
        return result;
    }
    result.ok = true;
    result.bytes = std::move(encoder.Bytes());
    result.references = std::move(encoder.References());
    return result;
}
} // namespace DataBuilder
