#pragma once
// Boxes of a game object's renderer. The renderers live in a library above
// this one, so they reach these queries through a small table of functions
// that the renderer code registers at start-up; until it does, no game
// object has a renderer. The table is read atomically and must outlive its
// registration. Main thread (the renderer queries bring transform data up to
// date).
class GameObject;
class Renderer;
struct AABB;
struct Matrix4x4f;

struct RendererBoundsServices
{
    // The game object's renderer component (any class derived from the
    // renderer base), or null.
    Renderer* (*findRenderer)(GameObject& gameObject);
    // The renderer's world-space bounds, after bringing its transform data
    // up to date.
    AABB (*worldBounds)(Renderer& renderer);
    // The renderer's transform data, brought up to date: its world matrix and
    // its local-space bounds.
    void (*transformInfo)(Renderer& renderer, Matrix4x4f& worldMatrix, AABB& localBounds);
    // The world-to-local matrix of the transform the renderer is drawn with
    // (its game object's transform, or the substitute it chose).
    Matrix4x4f (*worldToLocalOfRendererTransform)(Renderer& renderer);
};

// Installs the table (null removes it); returns the previous one.
const RendererBoundsServices* SetRendererBoundsServices(const RendererBoundsServices* services);

// With a renderer: writes its world-space bounds to `out` and returns true.
// Otherwise writes the zero box and returns false.
bool RendererWorldBoxOf(GameObject& gameObject, AABB& out);
// With a renderer whose local bounds have nonzero extents: writes those
// bounds taken through the renderer's world matrix and then into the space of
// the transform it is drawn with, and returns true. Otherwise writes the zero
// box and returns false.
bool RendererBoxInOwnSpace(GameObject& gameObject, AABB& out);
