#pragma once
// Values carried by queued send-messages: counted texts and a small tree of
// typed values. Both own deep copies of their data.
#include <cstdint>

// A zero-terminated text with its length; the text is a heap block of
// length + 1 bytes under NewDelete, null when empty.
class CountedText
{
public:
    CountedText() : m_Length(0), m_Text(nullptr) {}
    // A copy of `length` characters of `text`; -1 measures the text, null
    // gives the empty value.
    explicit CountedText(const char* text, int32_t length = -1);
    CountedText(const CountedText& other);
    CountedText& operator=(const CountedText& other);
    ~CountedText();

    int32_t GetLength() const { return m_Length; }
    // The text, or "" when empty; never null.
    const char* GetText() const { return m_Text != nullptr ? m_Text : ""; }
    bool IsEmpty() const { return m_Length == 0; }

private:
    void Set(const char* text, int32_t length);
    void Free();

    int32_t m_Length;
    char* m_Text;
};

// A typed value: kind (1 when default-constructed, 4 for a text parameter),
// an integer, a number, a text and child values.
class MessageValue
{
public:
    enum Kind : int32_t
    {
        kKindDefault = 1,
        kKindText = 4
    };

    MessageValue() : m_Kind(kKindDefault), m_Int(0), m_Float(0.0f), m_ChildCount(0), m_Children(nullptr) {}
    MessageValue(const MessageValue& other);
    MessageValue& operator=(const MessageValue& other);
    ~MessageValue();

    // Replaces the children with `count` default values (none for 0 or less).
    void SetChildCount(int32_t count);
    int32_t GetChildCount() const { return m_ChildCount; }
    MessageValue& GetChild(int32_t index) { return m_Children[index]; }
    const MessageValue& GetChild(int32_t index) const { return m_Children[index]; }

    int32_t m_Kind;
    int32_t m_Int;
    float m_Float;
    CountedText m_Text;

private:
    void FreeChildren();
    void CopyFrom(const MessageValue& other);

    int32_t m_ChildCount;
    MessageValue* m_Children;
};
