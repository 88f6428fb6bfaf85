#pragma once
// JsonWriter: writes a game object as a JSON file through the engine's JSON
// utility and the file layer (Runtime/Utilities/FileUtilities.h). Main
// thread.
#include "Game/Core/GameScriptClass.h"

namespace Game
{
class JsonWriter : public ScriptingObject
{
public:
    // Writes the object's JSON text to `fileName` in `folder`, creating the
    // folder when it is missing; true once the file is in place.
    //
    // The text goes to a temporary file in the folder first, which is then
    // renamed over the target: a failure part way leaves the previous file
    // whole rather than truncated. False for an I/O failure (folder,
    // temporary file or rename), and for a file name that is not a plain
    // name in the folder (empty, absolute, ".", "..", or holding a
    // separator). Other errors propagate: ArgumentNullException for a null
    // object ("obj"), folder ("folder") or file name ("fileName").
    template<class T>
    static bool WriteFile(T* object, ScriptingStringPtr folder, ScriptingStringPtr fileName)
    {
        return WriteObjectFile(object, folder, fileName);
    }
    static bool WriteObjectFile(ScriptingObject* object, ScriptingStringPtr folder, ScriptingStringPtr fileName);

    // Whether the name stays in its folder: not empty, not absolute, not
    // "." or "..", no "/", "\\" or NUL.
    static bool IsPlainFileName(const char* name, size_t length);
};
}  // namespace Game
