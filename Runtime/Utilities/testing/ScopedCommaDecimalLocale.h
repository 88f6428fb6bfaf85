#pragma once
// Test support: runs a scope under a locale whose decimal separator is a
// comma (German), for the C library (LC_ALL) and the C++ global locale, and
// puts both back at the end of the scope.
//
// The locale is NUVEX_COMMA_LOCALE when set, else the first installed of a
// few German and French names. ./test.sh installs and names de_DE.UTF-8 and
// sets NUVEX_REQUIRE_COMMA_LOCALE, so there a missing locale fails the test
// instead of skipping it:
//
//     ScopedCommaDecimalLocale german;
//     NUVEX_NEED_COMMA_LOCALE(german);
#include <gtest/gtest.h>
#include <clocale>
#include <cstdlib>
#include <locale>
#include <string>

class ScopedCommaDecimalLocale
{
public:
    ScopedCommaDecimalLocale()
    {
        const char* previous = std::setlocale(LC_ALL, nullptr);
        m_SavedC = previous != nullptr ? previous : "C";
        m_SavedCpp = std::locale();
        const char* named = std::getenv("NUVEX_COMMA_LOCALE");
        const char* candidates[] = {named, "de_DE.UTF-8", "de_DE.utf8", "de_DE", "fr_FR.UTF-8", "fr_FR.utf8", "fr_FR"};
        for (const char* name : candidates)
        {
            if (name == nullptr || *name == '\0')
                continue;
            try
            {
                std::locale::global(std::locale(name));
            }
            catch (const std::runtime_error&)
            {
                continue;
            }
            // std::locale::global sets the C locale too; confirm the comma.
            const std::lconv* conventions = std::localeconv();
            if (conventions != nullptr && conventions->decimal_point != nullptr &&
                std::string(conventions->decimal_point) == ",")
            {
                m_Name = name;
                return;
            }
        }
        Restore();
    }
    ~ScopedCommaDecimalLocale() { Restore(); }
    ScopedCommaDecimalLocale(const ScopedCommaDecimalLocale&) = delete;
    ScopedCommaDecimalLocale& operator=(const ScopedCommaDecimalLocale&) = delete;

    bool Active() const { return !m_Name.empty(); }
    const std::string& Name() const { return m_Name; }
    // True when the run asks for the locale to be present (./test.sh).
    static bool Required()
    {
        const char* required = std::getenv("NUVEX_REQUIRE_COMMA_LOCALE");
        return required != nullptr && *required != '\0' && std::string(required) != "0";
    }

private:
    void Restore()
    {
        std::locale::global(m_SavedCpp);
        std::setlocale(LC_ALL, m_SavedC.c_str());
    }

    std::string m_SavedC;
    std::locale m_SavedCpp;
    std::string m_Name;
};

// Fails (where the locale is required) or skips the test when no
// comma-decimal locale could be set.
#define NUVEX_NEED_COMMA_LOCALE(scope)                                                                 \
    do                                                                                                 \
    {                                                                                                  \
        if (!(scope).Active())                                                                         \
        {                                                                                              \
            if (ScopedCommaDecimalLocale::Required())                                                  \
                FAIL() << "no comma-decimal locale is installed (NUVEX_COMMA_LOCALE or de_DE.UTF-8)"; \
            GTEST_SKIP() << "no comma-decimal locale is installed";                                    \
        }                                                                                              \
    } while (false)
