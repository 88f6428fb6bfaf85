#pragma once
// The script JSON utility: the two internal calls of NuvexEngine.JsonUtility
// and the functions behind them, and the JSON module's registration (it
// builds the handler tables of the two JSON backends once the script classes
// exist and removes them again at clean-up).
#include <cstdint>
#include "Runtime/Scripting/ScriptingForward.h"
#include "Runtime/Utilities/CoreString.h"

// "NuvexEngine.JsonUtility::ToJsonInternal": the object's serializable
// fields as one JSON object, compact or indented. A null object raises
// ArgumentNullException for "obj".
ScriptingStringPtr ToJsonInternal(ScriptingObjectPtr obj, bool prettyPrint);
// "NuvexEngine.JsonUtility::FromJsonInternal": reads the text into
// `objectToOverwrite` (answered) or, without one, into a new instance of the
// type's class. Text that does not parse or whose root is no object raises
// ArgumentException with the error text; the object is then untouched.
ScriptingObjectPtr FromJsonInternal(ScriptingStringPtr json, ScriptingObjectPtr objectToOverwrite,
                                    ScriptingSystemTypeObjectPtr type);
// Adds both internal calls by name (AddInternalCall).
void RegisterJsonUtilityInternalCalls();

core::string SerializeObjectToJson(ScriptingObjectPtr object, bool pretty);
// Parses a private copy of `text`; an error is handed out as an
// ArgumentException in `exception` and null answered.
ScriptingObjectPtr DeserializeJsonToObject(const core::string& text, ScriptingObjectPtr objectToOverwrite,
                                           ScriptingClassPtr klass, ScriptingExceptionPtr* exception);
// `text` is parsed in place.
bool DeserializeJsonIntoExistingObject(char* text, ScriptingObjectPtr object, core::string& error);
ScriptingObjectPtr DeserializeJsonIntoNewObject(char* text, ScriptingClassPtr klass, core::string& error);

// Module hooks: registration with the module registry; the handler tables
// of read (kind 9) and write (kind 8); dropping the command lists script
// caches keep for those kinds.
void RegisterJSONSerializeModule();
void BuildJSONTransferBackends();
void ClearJSONTransferCaches();
