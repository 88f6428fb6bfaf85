#pragma once
// The least JSON writer: one object of named string and integer members,
// written as compact text or pretty-printed with a four-space indent.
// Members keep the order they were added in. Texts are UTF-8 and are
// escaped as JSON requires.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class JsonWriter
{
public:
    // Starts an empty document (an object with no members).
    void BeginDocument() { m_Members.clear(); }
    void AddString(const char* name, const char* value);
    void AddInt(const char* name, int64_t value);
    // The document's text.
    std::string Finish(bool pretty = false) const;

private:
    struct Member
    {
        std::string name;
        bool isString;
        std::string text;
        int64_t number;
    };
    std::vector<Member> m_Members;
};
