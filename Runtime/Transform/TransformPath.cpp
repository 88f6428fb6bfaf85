#include "Runtime/Transform/TransformPath.h"
#include <cstring>
#include <string_view>
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Utilities/DynamicArray.h"

namespace
{
// Nested lookups of all paths together; a path deeper than this finds nothing.
constexpr int32_t kMaxPathDepth = 2000;
int32_t s_PathDepth = 0;

struct DepthScope
{
    DepthScope() { ++s_PathDepth; }
    ~DepthScope() { --s_PathDepth; }
    DepthScope(const DepthScope&) = delete;
    DepthScope& operator=(const DepthScope&) = delete;
};

bool NameIs(const Transform& t, std::string_view name)
{
    const char* own = t.GetGameObjectPtr() != nullptr ? t.GetGameObject().GetName() : "";
    return std::string_view(own) == name;
}

Transform* Find(Transform* t, std::string_view path, bool activeOnly);

Transform* FindFromRoots(std::string_view path)
{
    // path follows the leading "/".
    const size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    for (int32_t list = kTaggedActiveGameObjects; list <= kUntaggedActiveGameObjects; ++list)
    {
        dynamic_array<GameObject*> roots(kMemTempAlloc);
        GetActiveGameObjects(list, roots);
        for (GameObject* go : roots)
        {
            if (std::string_view(go->GetName()) != first)
                continue;
            Transform* t = go->QueryComponent<Transform>();
            if (t == nullptr || t->GetParent() != nullptr)
                continue;
            if (rest.empty())
                return t;
            if (Transform* found = Find(t, rest, true))
                return found;
        }
    }
    return nullptr;
}

Transform* Find(Transform* t, std::string_view path, bool activeOnly)
{
    DepthScope depth;
    if (s_PathDepth > kMaxPathDepth || t == nullptr)
        return nullptr;
    if (path.empty())
        return t;
    if (path.size() >= 2 && path[0] == '.' && path[1] == '.' && (path.size() == 2 || path[2] == '/'))
    {
        Transform* father = t->GetParent();
        if (father == nullptr)
            return nullptr;
        return Find(father, path.size() == 2 ? std::string_view() : path.substr(3), false);
    }
    if (path[0] == '/')
        return FindFromRoots(path.substr(1));

    const size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    const bool last = slash == std::string_view::npos;
    const std::string_view rest = last ? std::string_view() : path.substr(slash + 1);
    for (int32_t i = 0; i < t->GetChildrenCount(); ++i)
    {
        Transform* child = t->GetChild(i);
        if (child == nullptr)
            continue;
        if (activeOnly && (child->GetGameObjectPtr() == nullptr || !child->GetGameObject().IsActiveInHierarchy()))
            continue;
        if (!NameIs(*child, first))
            continue;
        if (last)
            return child;
        if (Transform* found = Find(child, rest, false))
            return found;
    }
    return nullptr;
}
} // namespace

Transform* Transform::FindRelativeTransformWithPath(const char* path, bool activeOnly)
{
    return Find(this, path != nullptr ? std::string_view(path) : std::string_view(), activeOnly);
}

namespace
{
// True when the transform's name is the last segment of `path`, its
// father's the one before, and so on; an anchored path must end at a root.
bool TransformPathMatchesUpward(const Transform& transform, std::string_view path, bool anchored)
{
    const Transform* t = &transform;
    while (true)
    {
        const size_t slash = path.rfind('/');
        const std::string_view segment = slash == std::string_view::npos ? path : path.substr(slash + 1);
        if (t == nullptr || !NameIs(*t, segment))
            return false;
        t = t->GetParent();
        if (slash == std::string_view::npos)
            break;
        path = path.substr(0, slash);
    }
    return !anchored || t == nullptr;
}
} // namespace

Transform* FindTransformByPath(const char* path)
{
    if (path == nullptr)
        return nullptr;
    std::string_view text(path);
    const bool anchored = !text.empty() && text[0] == '/';
    if (anchored)
        text.remove_prefix(1);
    if (text.empty())
        return nullptr;
    for (int32_t list = kTaggedActiveGameObjects; list <= kUntaggedActiveGameObjects; ++list)
    {
        dynamic_array<GameObject*> active(kMemTempAlloc);
        GetActiveGameObjects(list, active);
        for (GameObject* go : active)
        {
            Transform* t = go->QueryComponent<Transform>();
            if (t != nullptr && TransformPathMatchesUpward(*t, text, anchored))
                return t;
        }
    }
    return nullptr;
}

core::string CalculateTransformPath(const Transform& transform, const Transform* stop)
{
    core::string path(kMemString);
    path.reserve(512);
    dynamic_array<const Transform*> chain(kMemTempAlloc);
    for (const Transform* t = &transform; t != nullptr && t != stop; t = t->GetParent())
        chain.push_back(t);
    for (size_t i = chain.size(); i-- > 0;)
    {
        path.append(chain[i]->GetGameObjectPtr() != nullptr ? chain[i]->GetGameObject().GetName() : "");
        if (i != 0)
            path.append("/");
    }
    return path;
}
