#include "Tools/DataBuilder/SplineBasisWriter.h"
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

namespace DataBuilder
{
void SplineBasisValues(float* out)
{
    constexpr int kWeights = 257;
    for (int k = 0; k < kWeights; ++k)
    {
        const double t = static_cast<double>(k) / 256.0;
        const double u = 1.0 - t;
        out[k] = static_cast<float>(t * t * t / 6.0);
        out[kWeights + k] = static_cast<float>((-3.0 * t * t * t + 3.0 * t * t + 3.0 * t + 1.0) / 6.0);
        out[2 * kWeights + k] = static_cast<float>((3.0 * t * t * t - 6.0 * t * t + 4.0) / 6.0);
        out[3 * kWeights + k] = static_cast<float>(u * u * u / 6.0);
    }
    // The curve passes point i at the start of segment i (the last point at
    // the end of the last segment): (c[i] + 4 c[i + 1] + c[i + 2]) / 6 =
    // p[i], with c[0] = c[2] and c[n + 1] = c[n - 1]. The matrix is the
    // inverse of that system over c[1] .. c[n]; it is diagonally dominant,
    // so Gauss-Jordan needs no pivoting.
    float* matrix = out + 4 * kWeights;
    for (int n = 4; n <= 10; ++n)
    {
        std::vector<double> a(static_cast<size_t>(n * n), 0.0);
        std::vector<double> inverse(static_cast<size_t>(n * n), 0.0);
        for (int i = 0; i < n; ++i)
        {
            a[i * n + i] = 4.0 / 6.0;
            if (i > 0)
                a[i * n + i - 1] += 1.0 / 6.0;
            if (i < n - 1)
                a[i * n + i + 1] += 1.0 / 6.0;
            inverse[i * n + i] = 1.0;
        }
        a[1] += 1.0 / 6.0;
        a[(n - 1) * n + n - 2] += 1.0 / 6.0;
        for (int column = 0; column < n; ++column)
        {
            const double pivot = a[column * n + column];
            for (int j = 0; j < n; ++j)
            {
                a[column * n + j] /= pivot;
                inverse[column * n + j] /= pivot;
            }
            for (int row = 0; row < n; ++row)
            {
                if (row == column)
                    continue;
                const double factor = a[row * n + column];
                for (int j = 0; j < n; ++j)
                {
                    a[row * n + j] -= factor * a[column * n + j];
                    inverse[row * n + j] -= factor * inverse[column * n + j];
                }
            }
        }
        for (int i = 0; i < n * n; ++i)
            matrix[i] = static_cast<float>(inverse[i]);
        matrix += n * n;
    }
}

std::string SplineBasisBytes()
{
    std::vector<float> values(kSplineBasisFloats);
    SplineBasisValues(values.data());
    std::string bytes;
    bytes.reserve(values.size() * 4);
    for (float value : values)
    {
        uint32_t bits;
        std::memcpy(&bits, &value, sizeof(bits));
        for (int shift = 0; shift < 32; shift += 8)
            bytes.push_back(static_cast<char>((bits >> shift) & 0xFFu));
    }
    return bytes;
}

PackResult WriteSplineBasis(const std::string& dir)
{
    PackResult result;
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    const std::filesystem::path target = std::filesystem::path(dir) / kSplineBasisFile;
    const std::string bytes = SplineBasisBytes();
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out)
    {
        result.error = "cannot write " + target.string();
        return result;
    }
    result.ok = true;
    result.tables = 1;
    return result;
}
}  // namespace DataBuilder
