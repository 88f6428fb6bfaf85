#pragma once
// Names of transforms along their tree: the path of a transform relative to
// an ancestor. The lookup of a transform by path below another is
// Transform::FindRelativeTransformWithPath (Transform.h); the lookup among
// all active game objects is FindTransformByPath.
#include "Runtime/Utilities/CoreString.h"

class Transform;

// The names of `transform` and its ancestors below `stop` (up to the root
// when `stop` is not an ancestor), top down, joined with "/"; "" when
// `transform` is `stop`.
core::string CalculateTransformPath(const Transform& transform, const Transform* stop);

// The transform a name or path names among the active game objects: a
// leading "/" anchors the path at a root object; otherwise the first active
// game object whose name is the path's first segment and below which the
// rest of the path leads through active objects. Null for an empty name and
// when nothing matches.
Transform* FindTransformByPath(const char* path);
