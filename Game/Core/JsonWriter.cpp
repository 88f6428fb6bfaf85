#include "Game/Core/JsonWriter.h"

#include <cstring>
#include <string>
#include "Runtime/File/FileEntryData.h"
#include "Runtime/Utilities/FileUtilities.h"
#include "ScriptApi/SharedInternals/BindingWrapper.h"

NUVEX_SCRIPT_CLASS(Game::JsonWriter, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "JsonWriter",
                   kScriptingClassAbstract | kScriptingClassSealed);

namespace
{
// The suffix of the temporary file written beside the target.
const char kJsonWriterPartialSuffix[] = ".partial";
}  // namespace

namespace
{
// Removes what a failed write left at the temporary path (a file only:
// whatever else is there is not this writer's).
void JsonWriterRemovePartial(const std::string& partial)
{
    if (IsFileCreated(partial.c_str()))
        DeleteAtPath(partial.c_str(), false);
}
}  // namespace

namespace Game
{
bool JsonWriter::IsPlainFileName(const char* name, size_t length)
{
    if (length == 0 || memchr(name, '\0', length) != nullptr)
        return false;
    if ((length == 1 && name[0] == '.') || (length == 2 && name[0] == '.' && name[1] == '.'))
        return false;
    if (memchr(name, '/', length) != nullptr || memchr(name, '\\', length) != nullptr)
        return false;
    return !IsAbsolutePathText(name);
}

bool JsonWriter::WriteObjectFile(ScriptingObject* object, ScriptingStringPtr folder, ScriptingStringPtr fileName)
{
    static constinit BindingWrapper<ScriptingStringPtr(ScriptingObjectPtr, bool)> s_ToJson{
        "NuvexEngine.JsonUtility::ToJsonInternal(System.Object,System.Boolean)"};
    if (object == nullptr)
        ScriptingRaiseArgumentNullException("obj");
    if (folder == nullptr)
        ScriptingRaiseArgumentNullException("folder");
    if (fileName == nullptr)
        ScriptingRaiseArgumentNullException("fileName");
    const std::string name = ScriptingStringToUtf8(fileName);
    if (!IsPlainFileName(name.data(), name.size()))
        return false;
    const std::string text = ScriptingStringToUtf8(s_ToJson(object, false));

    const std::string directory = ScriptingStringToUtf8(folder);
    if (!IsDirectoryCreated(directory.c_str()) && !CreateDirectoryRecursive(directory.c_str()))
        return false;
    std::string target = directory;
    if (!target.empty() && target.back() != '/')
        target += '/';
    target += name;
    const std::string partial = target + kJsonWriterPartialSuffix;

    if (!WriteBytesToFile(text.data(), text.size(), partial.c_str()))
    {
        JsonWriterRemovePartial(partial);
        return false;
    }
    FileEntryData from(partial.c_str());
    FileEntryData to(target.c_str());
    if (!MoveFileOrDirectory(from, to, kFileMoveReplace))
    {
        JsonWriterRemovePartial(partial);
        return false;
    }
    return true;
}
}  // namespace Game
