#pragma once
// Names of transforms along their tree: the path of a transform relative to
// an ancestor. The lookup of a transform by path is
// Transform::FindRelativeTransformWithPath (Transform.h).
#include "Runtime/Utilities/CoreString.h"

class Transform;

// The names of `transform` and its ancestors below `stop` (up to the root
// when `stop` is not an ancestor), top down, joined with "/"; "" when
// `transform` is `stop`.
core::string CalculateTransformPath(const Transform& transform, const Transform* stop);

// The first active transform (tagged game objects first, then the rest,
// each list oldest first) whose name, or whose path of names separated by
// "/" up its fathers, is `path`. A leading "/" anchors the path at a root
// and is removed; an empty remainder gives null.
Transform* FindTransformByPath(const char* path);
