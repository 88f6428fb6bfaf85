#pragma once
// The headless form of the application's standard user defaults: a typed
// key-value store (integers, floats, doubles, texts) kept in memory and
// written to one file when Synchronize is called. The file is replaced
// atomically (written beside it, then renamed), so a crash while saving
// leaves the previous file intact.
//
// Numbers keep the type code the platform's number objects report: "q" for
// a 64-bit integer, "f" for a float, "d" for a double. A file that cannot be
// read, or a damaged entry, is skipped: the store starts with what it could
// read and never crashes on it.
//
// Main thread only.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct HostDefaultsValue
{
    enum Kind : uint8_t
    {
        kNumber,
        kString
    };
    Kind kind = kNumber;
    char typeCode = 'q';  // numbers: the platform's type code ('q', 'f', 'd', ...)
    int64_t integer = 0;   // 'q'
    double real = 0.0;     // 'f' and 'd'
    std::string text;      // strings
};

class HostUserDefaults
{
public:
    // A store saved to `filePath` ("" keeps it in memory only). Loads the
    // file when it exists.
    explicit HostUserDefaults(std::string filePath);

    void SetInteger(const std::string& key, int64_t value);
    void SetFloat(const std::string& key, float value);
    void SetDouble(const std::string& key, double value);
    void SetString(const std::string& key, const std::string& value);
    // A number with the platform's type code as other code may have stored
    // it ("c" for a boolean, "i" for an int, ...). The file keeps integer
    // codes as "q" and floating codes as "d".
    void SetNumber(const std::string& key, char typeCode, int64_t integer, double real);
    // The stored value, or null; valid until the key changes.
    const HostDefaultsValue* Find(const std::string& key) const;
    void Remove(const std::string& key);
    // Every key, in key order (`dictionaryRepresentation`'s keys).
    std::vector<std::string> Keys() const;

    // Writes every value to the file now. False when there is no file or it
    // could not be written (the previous file then stays as it was).
    bool Synchronize();

    const std::string& GetFilePath() const { return m_FilePath; }
    // Replaces the contents with what `text` holds (the file format);
    // damaged entries are skipped. Answers the number of entries read.
    size_t LoadFromText(const std::string& text);
    std::string SaveToText() const;
    // The entries the last load had to skip. A store opened from a damaged
    // file says so in one line on the standard error and keeps what it could
    // read; the next Synchronize replaces the file with a sound one.
    size_t GetDamagedEntryCount() const { return m_DamagedEntries; }

private:
    std::string m_FilePath;
    std::map<std::string, HostDefaultsValue> m_Values;
    size_t m_DamagedEntries = 0;
};

// The application's standard defaults, saved to "Preferences/defaults.txt"
// in the library folder the host platform shell names (in memory only when
// there is none). Created on first use.
HostUserDefaults& GetStandardUserDefaults();
// Installs `defaults` as the standard one (null restores the host's own);
// answers the previous. For tests.
HostUserDefaults* SetStandardUserDefaults(HostUserDefaults* defaults);
