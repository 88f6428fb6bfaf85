// The math library's hot paths against glm doing the same work in the same
// run: point transforms and 4-bone skinning of 100,000 vertices, and 4x4
// matrix products and inverses. After the usual table it prints, per pair,
// glm's time divided by ours (above 1: ours is faster). On a busy machine run
// it with --benchmark_repetitions=N: the ratios then use the fastest run of each.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "Runtime/Math/Matrix4x4.h"
#include "Runtime/Math/Quaternion.h"
#include "Runtime/Math/SkinningKernels.h"
#include "Runtime/Math/VertexTransformKernels.h"

namespace
{
const size_t kVertexCount = 100000;
const size_t kMatrixCount = 1024;
const int kBoneCount = 64;

// A fixed linear congruential sequence, so every run sees the same data.
struct Sequence
{
    uint32_t state = 12345u;
    float Next(float lo, float hi)
    {
        state = state * 1664525u + 1013904223u;
        return lo + (hi - lo) * static_cast<float>(state >> 8) * (1.0f / 16777216.0f);
    }
    uint32_t NextIndex(uint32_t count)
    {
        state = state * 1664525u + 1013904223u;
        return (state >> 8) % count;
    }
};

Matrix4x4f RandomTRS(Sequence& s)
{
    Quaternionf q = Normalize(Quaternionf(s.Next(-1, 1), s.Next(-1, 1), s.Next(-1, 1), s.Next(-1, 1)));
    Matrix4x4f m;
    m.SetTRS(Vector3f(s.Next(-10, 10), s.Next(-10, 10), s.Next(-10, 10)), q,
             Vector3f(s.Next(0.5f, 2), s.Next(0.5f, 2), s.Next(0.5f, 2)));
    return m;
}

glm::mat4 ToGlm(const Matrix4x4f& m)
{
    glm::mat4 g;
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            g[c][r] = m.Get(r, c);
    return g;
}

struct Data
{
    Matrix4x4f matrix;
    glm::mat4 glmMatrix;
    std::vector<Vector3f> points;
    std::vector<glm::vec3> glmPoints;
    std::vector<Vector3f> pointsOut;
    std::vector<glm::vec3> glmPointsOut;

    // Skinning: position and normal per vertex.
    std::vector<Matrix4x4f> bones;
    std::vector<glm::mat4> glmBones;
    std::vector<float> skinVertices;  // 6 floats a vertex
    std::vector<float> skinOut;
    std::vector<BoneInfluence4> influences;

    std::vector<Matrix4x4f> lhs, rhs, products;
    std::vector<glm::mat4> glmLhs, glmRhs, glmProducts;

    Data()
    {
        Sequence s;
        matrix = RandomTRS(s);
        glmMatrix = ToGlm(matrix);
        points.resize(kVertexCount);
        glmPoints.resize(kVertexCount);
        for (size_t i = 0; i < kVertexCount; ++i)
        {
            points[i] = Vector3f(s.Next(-5, 5), s.Next(-5, 5), s.Next(-5, 5));
            glmPoints[i] = glm::vec3(points[i].x, points[i].y, points[i].z);
        }
        pointsOut.resize(kVertexCount);
        glmPointsOut.resize(kVertexCount);

        for (int b = 0; b < kBoneCount; ++b)
        {
            bones.push_back(RandomTRS(s));
            glmBones.push_back(ToGlm(bones.back()));
        }
        skinVertices.resize(kVertexCount * 6);
        for (float& f : skinVertices)
            f = s.Next(-1, 1);
        skinOut.resize(kVertexCount * 6);
        influences.resize(kVertexCount);
        for (BoneInfluence4& in : influences)
        {
            float w[4] = {s.Next(0, 1), s.Next(0, 1), s.Next(0, 1), s.Next(0, 1)};
            float sum = w[0] + w[1] + w[2] + w[3];
            for (int k = 0; k < 4; ++k)
            {
                in.weight[k] = w[k] / sum;
                in.boneIndex[k] = static_cast<int32_t>(s.NextIndex(kBoneCount));
            }
        }

        for (size_t i = 0; i < kMatrixCount; ++i)
        {
            lhs.push_back(RandomTRS(s));
            rhs.push_back(RandomTRS(s));
            glmLhs.push_back(ToGlm(lhs.back()));
            glmRhs.push_back(ToGlm(rhs.back()));
        }
        products.resize(kMatrixCount);
        glmProducts.resize(kMatrixCount);
    }
};

Data& GetData()
{
    static Data data;
    return data;
}

void TransformPoints_Nuvex(benchmark::State& state)
{
    Data& d = GetData();
    for (auto _ : state)
    {
        TransformPointArrayStrided(d.matrix, d.points.data(), sizeof(Vector3f), d.pointsOut.data(), sizeof(Vector3f),
                                   static_cast<int>(kVertexCount));
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kVertexCount);
}

void TransformPoints_Glm(benchmark::State& state)
{
    Data& d = GetData();
    for (auto _ : state)
    {
        const glm::mat4 m = d.glmMatrix;
        for (size_t i = 0; i < kVertexCount; ++i)
            d.glmPointsOut[i] = glm::vec3(m * glm::vec4(d.glmPoints[i], 1.0f));
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kVertexCount);
}

// The vertex-stream kernel on the same positions (12-byte stride, no trailing bytes).
void TransformPointsKernel_Nuvex(benchmark::State& state)
{
    Data& d = GetData();
    VertexTransformKernel kernel = GetVertexTransformKernel(kVertexTransformPosition, 0);
    for (auto _ : state)
    {
        kernel(d.points.data(), d.points.data() + kVertexCount, d.points.data(), d.matrix, d.pointsOut.data(),
               sizeof(Vector3f));
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kVertexCount);
}

void Skin4Bones_Nuvex(benchmark::State& state)
{
    Data& d = GetData();
    SkinningKernel kernel = GetSkinningKernel(4, kSkinningPositionNormal);
    for (auto _ : state)
    {
        kernel(d.bones.data(), d.skinVertices.data(), d.skinVertices.data() + d.skinVertices.size(),
               d.influences.data(), d.skinOut.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kVertexCount);
}

void Skin4Bones_Glm(benchmark::State& state)
{
    Data& d = GetData();
    for (auto _ : state)
    {
        const float* src = d.skinVertices.data();
        float* dst = d.skinOut.data();
        for (size_t i = 0; i < kVertexCount; ++i, src += 6, dst += 6)
        {
            const BoneInfluence4& in = d.influences[i];
            const glm::mat4 m = d.glmBones[in.boneIndex[0]] * in.weight[0] + d.glmBones[in.boneIndex[1]] * in.weight[1] +
                                d.glmBones[in.boneIndex[2]] * in.weight[2] + d.glmBones[in.boneIndex[3]] * in.weight[3];
            const glm::vec4 p = m * glm::vec4(src[0], src[1], src[2], 1.0f);
            const glm::vec4 n = m * glm::vec4(src[3], src[4], src[5], 0.0f);
            dst[0] = p.x; dst[1] = p.y; dst[2] = p.z;
            dst[3] = n.x; dst[4] = n.y; dst[5] = n.z;
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kVertexCount);
}

void MatrixMultiply_Nuvex(benchmark::State& state)
{
    Data& d = GetData();
    for (auto _ : state)
    {
        MultiplyMatrixArray4x4(d.lhs.data(), d.rhs.data(), d.products.data(), kMatrixCount);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kMatrixCount);
}

void MatrixMultiply_Glm(benchmark::State& state)
{
    Data& d = GetData();
    for (auto _ : state)
    {
        for (size_t i = 0; i < kMatrixCount; ++i)
            d.glmProducts[i] = d.glmLhs[i] * d.glmRhs[i];
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kMatrixCount);
}

void MatrixInverse_Nuvex(benchmark::State& state)
{
    Data& d = GetData();
    for (auto _ : state)
    {
        for (size_t i = 0; i < kMatrixCount; ++i)
            d.lhs[i].InvertFull(d.products[i]);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kMatrixCount);
}

void MatrixInverse_Glm(benchmark::State& state)
{
    Data& d = GetData();
    for (auto _ : state)
    {
        for (size_t i = 0; i < kMatrixCount; ++i)
            d.glmProducts[i] = glm::inverse(d.glmLhs[i]);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kMatrixCount);
}

// The affine inverse, the one the transform hierarchy uses for TRS matrices.
void MatrixInverseAffine_Nuvex(benchmark::State& state)
{
    Data& d = GetData();
    for (auto _ : state)
    {
        for (size_t i = 0; i < kMatrixCount; ++i)
            d.lhs[i].InvertGeneral3D(d.products[i]);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kMatrixCount);
}

BENCHMARK(TransformPoints_Nuvex);
BENCHMARK(TransformPointsKernel_Nuvex);
BENCHMARK(TransformPoints_Glm);
BENCHMARK(Skin4Bones_Nuvex);
BENCHMARK(Skin4Bones_Glm);
BENCHMARK(MatrixMultiply_Nuvex);
BENCHMARK(MatrixMultiply_Glm);
BENCHMARK(MatrixInverse_Nuvex);
BENCHMARK(MatrixInverseAffine_Nuvex);
BENCHMARK(MatrixInverse_Glm);

// Prints the usual table and remembers each benchmark's CPU time per iteration.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        // With --benchmark_repetitions the fastest repetition counts (other
        // load on the machine only ever adds time); when only aggregates are
        // reported, the median.
        for (const Run& run : runs)
        {
            const std::string name = run.run_name.str();
            const double time = run.GetAdjustedCPUTime();
            if (run.run_type == Run::RT_Iteration)
            {
                auto found = m_Fastest.find(name);
                if (found == m_Fastest.end() || time < found->second)
                    m_Fastest[name] = time;
            }
            else if (run.aggregate_name == "median")
            {
                m_Median[name] = time;
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void PrintRatios() const
    {
        const std::map<std::string, double>& times = m_Fastest.empty() ? m_Median : m_Fastest;
        std::printf("\nglm time / nuvex time (above 1: nuvex is faster)\n");
        for (const auto& [name, time] : times)
        {
            const std::string suffix = "_Nuvex";
            if (name.size() <= suffix.size() || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
                continue;
            std::string subject = name.substr(0, name.size() - suffix.size());
            std::string peerName = subject + "_Glm";
            // Variants such as TransformPointsKernel compare with TransformPoints.
            for (const char* base : {"TransformPoints", "MatrixInverse"})
                if (subject.rfind(base, 0) == 0)
                    peerName = std::string(base) + "_Glm";
            auto peer = times.find(peerName);
            if (peer == times.end() || time <= 0.0)
                continue;
            std::printf("  %-28s %8.3f\n", subject.c_str(), peer->second / time);
        }
    }

private:
    std::map<std::string, double> m_Fastest;
    std::map<std::string, double> m_Median;
};
} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
