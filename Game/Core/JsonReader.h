#pragma once
// JsonReader: reads a game object from JSON text through the engine's JSON
// utility, the one reader of every game JSON document (bundle server lists,
// the configuration record, the game's own files). Main thread.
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
};
}  // namespace Game
