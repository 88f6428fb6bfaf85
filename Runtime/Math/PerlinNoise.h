#pragma once
// Two-dimensional gradient noise (Ken Perlin's improved noise in the plane
// z = 0), used for the placement and colouring of terrain details and trees.

// Noise at (x, y). Mirrored about both axes (the absolute values are used),
// periodic with period 256 on both axes and 0 at integer coordinates. The value
// is raw, roughly -0.7 .. 0.8; callers rescale it. Non-finite input gives 0.
// Pure; any thread.
float PerlinNoise2D(float x, float y);
