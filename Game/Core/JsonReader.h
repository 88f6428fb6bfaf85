#pragma once
// JsonReader: reads a game object from JSON text through the engine's JSON
// utility, the one reader of every game JSON document (bundle server lists,
// the configuration record, the game's own files). Main thread.
#include <string>
#include "Game/Core/GameScriptClass.h"

namespace Game
{
class JsonReader : public ScriptingObject
{
public:
    // The message of the exception Parse raises when the text gives no object.
    static constexpr const char* kNoObjectMessage = "The JSON text holds no object to read.";

    // A new T filled from the text's fields. Raises System.Exception with
    // kNoObjectMessage when the text is null or empty or the reader gives
    // no object; text that does not parse raises the JSON utility's
    // ArgumentException with the parser's error.
    template<class T>
    static T* Parse(ScriptingStringPtr text)
    {
        return static_cast<T*>(ParseObject(text, ScriptingClassOf<T>()));
    }
    static ScriptingObject* ParseObject(ScriptingStringPtr text, ScriptingClassPtr klass);

    // The message of the exception ParseArrayObject raises when the text is
    // not exactly one JSON array.
    static constexpr const char* kNotAnArrayMessage = "The JSON text is not one array.";

    // Reads a document whose root is a JSON array (the engine's JSON utility
    // reads objects only): a new `holderClass` record whose array member
    // `member` holds the elements. Text that is anything but one array (with
    // white space around it) raises System.ArgumentException with
    // kNotAnArrayMessage; an array that does not parse raises as Parse does.
    static ScriptingObject* ParseArrayObject(ScriptingStringPtr text, ScriptingClassPtr holderClass, const char* member);
    // Whether the text is one bracketed array and nothing else but white
    // space: the array's brackets balance, strings and escapes included.
    // Its content is left to the parser.
    static bool IsSingleArrayText(const std::string& utf8);
};
}  // namespace Game
