#pragma once
// What script code calls of the script runtime's class library beyond the
// basics of ScriptClass.h: composite formatting (String.Format), the text
// form and equality of any object (Object.ToString, Object.Equals), boxing
// and exact-type unboxing, the library's float equality, and
// GC.SuppressFinalize. Implemented by the runtime stand-in
// (Platform/Host/ScriptRuntime); docs/script-classes.md shows their use.
#include <cstdint>
#include "Runtime/Scripting/ScriptClass.h"

// object[]: the argument arrays of the formatting routines.
using ScriptingObjectArray = ScriptingArrayOf<ScriptingObject*>;

// String.Format(format, args) with no format provider, that is with the
// invariant culture's symbols ("." decimal point, "," group separator,
// "NaN", "Infinity", "-Infinity").
// - Format items "{index[,alignment][:formatString]}": a positive alignment
//   pads on the left, a negative one on the right; "{{" and "}}" stand for
//   "{" and "}".
// - Arguments: null gives the empty text; strings stand as they are; boxed
//   numbers take the standard numeric format strings G, F, N, E, P, R (R
//   floats only), D and X (integers only), with an optional precision of
//   one or two digits (an empty format string is G). Floats keep 7
//   significant digits and doubles 15 before they are rounded to the
//   format, half away from zero; a value that rounds to zero loses its
//   sign. Booleans give "True"/"False". Any other object gives its
//   ToString(string) when a format string is given and the class has one,
//   else its ToString(); a class without either gives its full name. Boxed
//   enumerations give their underlying number.
// Raises ArgumentNullException for a null format ("format") or argument
// array ("args"), FormatException for a malformed format or an index
// outside the arguments, and whatever an argument's ToString raises.
ScriptingStringPtr ScriptStringFormat(ScriptingStringPtr format, ScriptingObjectArray* args);
// The same with a format given as UTF-8 text.
ScriptingStringPtr ScriptStringFormat(const char* format, ScriptingObjectArray* args);

// Object.ToString(): as a format item without format string; "" for null.
ScriptingStringPtr ScriptObjectToString(ScriptingObjectPtr object);

// Object.Equals(a, b): true for the same reference or two nulls, false when
// only one is null; otherwise a's Equals(object): boxed primitives are equal
// when they are of the same class and their values are equal (floats by
// ScriptSingleEquals / ScriptDoubleEquals), strings when their texts are;
// a class that registers Equals(System.Object) decides itself; other value
// types compare their bytes; other references are equal only to themselves.
bool ScriptObjectEquals(ScriptingObjectPtr a, ScriptingObjectPtr b);

// Single.Equals and Double.Equals: ordinary == (so 0 equals -0), except that
// a NaN equals a NaN.
inline bool ScriptSingleEquals(float a, float b)
{
    return a == b || (a != a && b != b);
}
inline bool ScriptDoubleEquals(double a, double b)
{
    return a == b || (a != a && b != b);
}

// A boxed copy of a value of a registered value type or primitive.
template<class T>
inline ScriptingObjectPtr ScriptBox(const T& value)
{
    return ScriptingObjectBox(ScriptingClassOf<T>(), &value);
}

// The value inside `object` when it is a boxed T of exactly that class, else
// null (also for null).
template<class T>
inline T* ScriptUnboxExact(ScriptingObjectPtr object)
{
    if (object == nullptr || ScriptingObjectGetClass(object) != ScriptingClassOf<T>())
        return nullptr;
    return static_cast<T*>(ScriptingObjectUnbox(object));
}

// GC.SuppressFinalize: the object's finalizer will not run (null is ignored).
void ScriptGCSuppressFinalize(ScriptingObjectPtr object);

// System.IO.Directory.Exists: true when `path` names an existing directory;
// false for null, "" and anything else (no exception).
bool ScriptDirectoryExists(ScriptingStringPtr path);
// System.IO.Directory.GetDirectories: the full paths (path + "/" + name)
// of the sub-directories of `path`, in ordinal order of their names.
// ArgumentNullException ("path") for null; IOException ("Could not find a
// part of the path") for a path that names no directory.
ScriptingArrayOf<ScriptingStringPtr>* ScriptDirectoryGetDirectories(ScriptingStringPtr path);
// Whether File.GetAttributes(path) has FileAttributes.ReadOnly: the entry
// has no write permission bit, or the calling process may not write to it.
// A path that cannot be read raises System.IO.IOException with the
// system's reason.
bool ScriptFileAttributesReadOnly(ScriptingStringPtr path);
