#pragma once
// Settings that must be known before the engine starts, read from the text
// file "boot.config" in the application's "Data" folder and from the
// command-line arguments, which override the file.
//
// The store is a list of keys in order of first appearance, each with a list
// of string values. Keys compare ASCII case-insensitively and exactly in
// length. Entries come from the system heap, not the engine's memory
// manager: the store is filled before the memory manager starts.
//
// Written once during start-up on the main thread, read-only afterwards;
// nothing is locked.
#include <cstddef>
#include <cstdint>

class BootConfigData
{
public:
    BootConfigData() = default;
    ~BootConfigData();
    BootConfigData(const BootConfigData&) = delete;
    BootConfigData& operator=(const BootConfigData&) = delete;

    // Empties the store, adds the entries of `text` (the "boot.config"
    // format, below), then the command-line options of `argv`.
    //
    // Text format: each entry is a line "key = value". White space (blank
    // lines included) before an entry is skipped; line ends are line feed,
    // carriage return, vertical tab and form feed. The key runs to the first
    // "=" on the line without the blanks (space, tab) before it; the value
    // runs from the first non-blank after the "=" to the line end without
    // trailing blanks and may contain "=". "key=" gives the empty value. A
    // line without "=" is a key without a value. Each entry appends its
    // value, so a key given twice has two values in file order.
    void Init(const char* const* argv, int argc, const char* text);
    // Empties the store and adds only the command-line options.
    void InitFromArguments(const char* const* argv, int argc);
    // Adds the command-line options of `argv` (the arguments after the
    // program name). An argument "-" followed by a character other than an
    // ASCII digit is an option: its name becomes the current key and the
    // option replaces whatever values that key had. Every other argument
    // (negative numbers, a lone "-") is appended as a value of the current
    // key; words before the first option are values of the empty key.
    void AddArguments(const char* const* argv, int argc);

    // Reads the file at `path` whole and runs Init with it and the arguments.
    // False, with the store unchanged, when the file cannot be opened, is not
    // a regular file, or cannot be read.
    bool LoadFile(const char* const* argv, int argc, const char* path);
    // LoadFile on the global store with the path formatted by `format`;
    // false when formatting fails.
    static bool LoadFileFormatted(const char* const* argv, int argc, const char* format, ...)
        __attribute__((format(printf, 3, 4)));

    bool HasKey(const char* key) const;
    // Value number `index` of `key`, or null when the key is absent or has
    // fewer values. Valid until the key's values change.
    const char* GetValue(const char* key, size_t index = 0) const;
    // Creates `key` at the end of the list when absent, then appends `value`
    // (when not null) at the end of its values.
    void Append(const char* key, const char* value);
    // Creates `key` when absent, discards its values and stores `value` (when
    // not null) as its only value.
    void Set(const char* key, const char* value);
    // Removes every key.
    void Clear();

    size_t GetKeyCount() const;
    // Key number `index` in order of first appearance, or null.
    const char* GetKeyAt(size_t index) const;
    size_t GetValueCount(const char* key) const;

private:
    struct ValueEntry;
    struct KeyEntry;

    KeyEntry* FindKey(const char* key, size_t keyLength) const;
    KeyEntry* FindOrCreateKey(const char* key, size_t keyLength);
    void AppendValue(KeyEntry* entry, const char* value, size_t valueLength);
    static void FreeValues(KeyEntry* entry);
    void AddText(const char* text);

    KeyEntry* m_First = nullptr;
    KeyEntry* m_Last = nullptr;
};

// The process's boot configuration.
BootConfigData& GetBootConfigData();

// True for null, "" and "true", "yes", "1", "on"; false for "false", "no",
// "0", "off" (ASCII case-insensitive); `defaultValue` for anything else.
bool ParseBoolBootValue(const char* value, bool defaultValue);
// `defaultValue` for null; otherwise the leading decimal integer (after
// white space and an optional sign, as "%d" reads it), or `defaultValue`
// when there is none or it does not fit 32 bits.
int32_t ParseIntBootValue(const char* value, int32_t defaultValue);

// One setting read from a store with a default. T is bool, int32_t or
// const char*. A key that is absent reads as the default; a bool key present
// without a value reads as true; an int or string key without that value
// reads as the default. Define parameters at namespace scope; they can be
// read once the store is filled.
template<typename T>
class BootConfigParameter
{
public:
    BootConfigParameter(const char* key, T defaultValue);
    BootConfigParameter(BootConfigData& data, const char* key, T defaultValue);

    // Value number `index` of the key (normally 0).
    T operator[](size_t index) const;
    T Get() const { return (*this)[0]; }

    const char* GetKey() const { return m_Key; }

private:
    BootConfigData& m_Data;
    const char* m_Key;
    T m_Default;
};

extern template class BootConfigParameter<bool>;
extern template class BootConfigParameter<int32_t>;
extern template class BootConfigParameter<const char*>;

// The shell's start-up step: reads "<bundle>/Data/boot.config" (bundle from
// the platform shell) into the global store together with the arguments
// after the program name (`argv[0]`). When the file cannot be read, logs the
// warning "no boot config - using default values" and uses the arguments
// alone. Answers whether the file was read.
bool LoadPlayerBootConfig(int argc, const char* const* argv);
