#include "Runtime/Utilities/MessageValue.h"
#include "Runtime/Allocator/MemoryMacros.h"
#include <cstring>
#include <new>

CountedText::CountedText(const char* text, int32_t length)
    : m_Length(0), m_Text(nullptr)
{
    Set(text, length);
}

CountedText::CountedText(const CountedText& other)
    : m_Length(0), m_Text(nullptr)
{
    Set(other.m_Text, other.m_Length);
}

CountedText& CountedText::operator=(const CountedText& other)
{
    if (this != &other)
    {
        Free();
        Set(other.m_Text, other.m_Length);
    }
    return *this;
}

CountedText::~CountedText()
{
    Free();
}

void CountedText::Set(const char* text, int32_t length)
{
    if (text == nullptr)
        return;
    if (length < 0)
        length = static_cast<int32_t>(strlen(text));
    if (length == 0)
        return;
    m_Text = static_cast<char*>(LabelledNew(static_cast<size_t>(length) + 1, kMemNewDelete, 16, __FILE__, __LINE__));
    memcpy(m_Text, text, static_cast<size_t>(length));
    m_Text[length] = 0;
    m_Length = length;
}

void CountedText::Free()
{
    if (m_Text != nullptr)
        LabelledDelete(m_Text, kMemNewDelete);
    m_Text = nullptr;
    m_Length = 0;
}

MessageValue::MessageValue(const MessageValue& other)
    : m_Kind(kKindDefault), m_Int(0), m_Float(0.0f), m_ChildCount(0), m_Children(nullptr)
{
    CopyFrom(other);
}

MessageValue& MessageValue::operator=(const MessageValue& other)
{
    if (this != &other)
        CopyFrom(other);
    return *this;
}

MessageValue::~MessageValue()
{
    FreeChildren();
}

void MessageValue::CopyFrom(const MessageValue& other)
{
    // Copy the children before freeing ours: `other` may be one of them.
    MessageValue* children = nullptr;
    if (other.m_ChildCount > 0)
    {
        children = static_cast<MessageValue*>(LabelledNew(sizeof(MessageValue) * static_cast<size_t>(other.m_ChildCount), kMemNewDelete, alignof(MessageValue) < 16 ? 16 : alignof(MessageValue), __FILE__, __LINE__));
        for (int32_t i = 0; i < other.m_ChildCount; ++i)
            new (children + i) MessageValue(other.m_Children[i]);
    }
    CountedText text(other.m_Text);
    int32_t kind = other.m_Kind;
    int32_t integer = other.m_Int;
    float number = other.m_Float;
    int32_t count = other.m_ChildCount > 0 ? other.m_ChildCount : 0;

    FreeChildren();
    m_Kind = kind;
    m_Int = integer;
    m_Float = number;
    m_Text = text;
    m_Children = children;
    m_ChildCount = count;
}

void MessageValue::SetChildCount(int32_t count)
{
    FreeChildren();
    if (count <= 0)
        return;
    m_Children = static_cast<MessageValue*>(LabelledNew(sizeof(MessageValue) * static_cast<size_t>(count), kMemNewDelete, alignof(MessageValue) < 16 ? 16 : alignof(MessageValue), __FILE__, __LINE__));
    for (int32_t i = 0; i < count; ++i)
        new (m_Children + i) MessageValue();
    m_ChildCount = count;
}

void MessageValue::FreeChildren()
{
    // Depth-first: each child's destructor frees its own children first.
    for (int32_t i = 0; i < m_ChildCount; ++i)
        m_Children[i].~MessageValue();
    if (m_Children != nullptr)
        LabelledDelete(m_Children, kMemNewDelete);
    m_Children = nullptr;
    m_ChildCount = 0;
}
