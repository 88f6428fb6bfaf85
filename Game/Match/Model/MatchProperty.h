#pragma once
// NUVEX_MATCH_PROPERTY(Type, Name): a public field m_Name with the plain
// getter get_Name and setter set_Name of the match records, which carry no
// checks on their fields.
#define NUVEX_MATCH_PROPERTY(Type, Name) \
    Type m_##Name; \
    Type get_##Name() { return m_##Name; } \
    void set_##Name(Type value) { m_##Name = value; }
