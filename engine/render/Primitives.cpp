/*
 * Generates the procedural meshes and shares them. Get looks a description up in a process-wide
 * cache and calls Make on a miss; Make runs the function for the shape, which appends vertices and
 * triangles through Builder, and then computes the bounds. Builder::Triangle takes the winding
 * from the vertex normals, so a normal pointing the wrong way also flips its triangle. Terrain
 * heights depend only on position, size.y and seed, so grids of different resolution follow the
 * same hills.
 */
#include "engine/render/Primitives.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979323846f;

class Builder {
public:
    explicit Builder(Mesh& mesh) : mesh_(mesh) {}

    std::uint32_t Vertex(Vector3 p, Vector3 n, Vector2 uv) {
        mesh_.vertices.push_back({p, n, uv, 0xffffffffu});
        return static_cast<std::uint32_t>(mesh_.vertices.size() - 1);
    }

    // Adds a triangle wound so that it faces along its vertices' normals: counter-clockwise
    // on screen in the left-handed world, which with the plain cross product means
    // cross(b - a, c - a) points against the normal.
    void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        const auto& v = mesh_.vertices;
        Vector3 face = Vector3::Cross(v[b].position - v[a].position, v[c].position - v[a].position);
        // The summed normals decide the side, so callers may pass corners in either order. A
        // zero-area triangle gives a dot product of 0 and keeps its order.
        Vector3 ref = v[a].normal + v[b].normal + v[c].normal;
        if (Vector3::Dot(face, ref) > 0) {
            std::swap(b, c);
        }
        mesh_.indices.insert(mesh_.indices.end(), {a, b, c});
    }

    // The corners must run round the outline, since the split is along a to c; another order would
    // make the halves overlap.
    void Quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
        Triangle(a, b, c);
        Triangle(a, c, d);
    }

    // A rectangle facing `normal`, `up` being the texture's up as seen from the front.
    void Face(Vector3 center, Vector3 normal, Vector3 up, float halfWidth, float halfHeight,
              Vector2 uvScale) {
        // Normal -Z with up +Y gives right = +X. Both inputs must be unit length and
        // perpendicular, or the half sizes no longer hold.
        Vector3 right = Vector3::Cross(up, -normal);  // left-handed: right = up × forward
        Vector3 a = right * halfWidth, b = up * halfHeight;
        auto p0 = Vertex(center - a - b, normal, {0, 0});
        auto p1 = Vertex(center + a - b, normal, {uvScale.x, 0});
        auto p2 = Vertex(center + a + b, normal, {uvScale.x, uvScale.y});
        auto p3 = Vertex(center - a + b, normal, {0, uvScale.y});
        Quad(p0, p1, p2, p3);
    }

private:
    Mesh& mesh_;
};

// Each face has its own four corners, 24 in all, because a shared corner could not hold three flat
// normals. On the X sides the width runs along Z, hence h.z.
void MakeBox(Builder& b, Vector3 s, Vector2 uv) {
    Vector3 h = s * 0.5f;
    b.Face({0, 0, h.z}, {0, 0, 1}, {0, 1, 0}, h.x, h.y, uv);
    b.Face({0, 0, -h.z}, {0, 0, -1}, {0, 1, 0}, h.x, h.y, uv);
    b.Face({h.x, 0, 0}, {1, 0, 0}, {0, 1, 0}, h.z, h.y, uv);
    b.Face({-h.x, 0, 0}, {-1, 0, 0}, {0, 1, 0}, h.z, h.y, uv);
    b.Face({0, h.y, 0}, {0, 1, 0}, {0, 0, 1}, h.x, h.z, uv);
    b.Face({0, -h.y, 0}, {0, -1, 0}, {0, 0, 1}, h.x, h.z, uv);
}

// A ring of `n` segments: side wall from y0 (radius r0) to y1 (radius r1), with caps.
void MakeRound(Builder& b, Vector3 s, int n, Vector2 uv, bool cone) {
    float rx = s.x * 0.5f, rz = s.z * 0.5f, hy = s.y * 0.5f;
    float top = cone ? 0.0f : 1.0f;
    for (int i = 0; i < n; ++i) {
        float t0 = static_cast<float>(i) / static_cast<float>(n);
        // The last segment ends at t1 = 1, not back at 0, so the texture does not run backwards
        // across the seam.
        float t1 = static_cast<float>(i + 1) / static_cast<float>(n);
        float a0 = t0 * 2 * kPi, a1 = t1 * 2 * kPi;
        // Dividing by the radii gives the true normal of an ellipse. For a cone of radius 1 and
        // height 2 it is (1, 0.5) outwards and up, at right angles to the side's (-1, 2).
        auto normalAt = [&](float a) {
            // Slanted for the cone: the side's normal leans up by radius / height.
            Vector3 radial{std::sin(a) / std::max(rx, 1e-6f), 0, std::cos(a) / std::max(rz, 1e-6f)};
            if (cone) {
                radial.y = 1.0f / std::max(s.y, 1e-6f);
            }
            return radial.Normalized();
        };
        Vector3 n0 = normalAt(a0), n1 = normalAt(a1);
        Vector3 b0{std::sin(a0) * rx, -hy, std::cos(a0) * rz};
        Vector3 b1{std::sin(a1) * rx, -hy, std::cos(a1) * rz};
        Vector3 u0{b0.x * top, hy, b0.z * top}, u1{b1.x * top, hy, b1.z * top};
        auto v0 = b.Vertex(b0, n0, {t0 * uv.x, 0});
        auto v1 = b.Vertex(b1, n1, {t1 * uv.x, 0});
        // The apex has no single normal, so each segment uses the mean of its two edge normals
        // there.
        auto v2 = b.Vertex(u1, cone ? (n0 + n1).Normalized() : n1, {t1 * uv.x, uv.y});
        auto v3 = b.Vertex(u0, cone ? (n0 + n1).Normalized() : n0, {t0 * uv.x, uv.y});
        if (cone) {
            b.Triangle(v0, v1, v2);
        } else {
            b.Quad(v0, v1, v2, v3);
        }
        // Caps.
        auto capUv = [&](Vector3 p) {
            return Vector2{(p.x / s.x + 0.5f) * uv.x, (p.z / s.z + 0.5f) * uv.y};
        };
        Vector3 down{0, -1, 0}, up{0, 1, 0};
        auto c0 = b.Vertex({0, -hy, 0}, down, capUv({0, 0, 0}));
        auto c1 = b.Vertex(b0, down, capUv(b0));
        auto c2 = b.Vertex(b1, down, capUv(b1));
        b.Triangle(c0, c1, c2);
        if (!cone) {
            auto d0 = b.Vertex({0, hy, 0}, up, capUv({0, 0, 0}));
            auto d1 = b.Vertex(u0, up, capUv(u0));
            auto d2 = b.Vertex(u1, up, capUv(u1));
            b.Triangle(d0, d1, d2);
        }
    }
}

void MakeSphere(Builder& b, Mesh& mesh, Vector3 s, int n, Vector2 uv) {
    // 24 segments give 12 rings: 13 rows of 25 vertices, the extra column repeating the seam at u
    // = 1.
    int rings = std::max(2, n / 2);
    std::uint32_t first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (int r = 0; r <= rings; ++r) {
        float v = static_cast<float>(r) / static_cast<float>(rings);
        float phi = v * kPi;
        for (int i = 0; i <= n; ++i) {
            float u = static_cast<float>(i) / static_cast<float>(n);
            float theta = u * 2 * kPi;
            Vector3 d{std::sin(phi) * std::sin(theta), -std::cos(phi),
                      std::sin(phi) * std::cos(theta)};
            Vector3 p{d.x * s.x * 0.5f, d.y * s.y * 0.5f, d.z * s.z * 0.5f};
            // On an ellipsoid the normal is the direction divided by the sizes, not the direction
            // itself; the floor avoids dividing by zero when a size is 0.
            Vector3 normal{d.x / std::max(s.x, 1e-6f), d.y / std::max(s.y, 1e-6f),
                           d.z / std::max(s.z, 1e-6f)};
            b.Vertex(p, normal.Normalized(), {u * uv.x, v * uv.y});
        }
    }
    auto at = [&](int r, int i) { return first + static_cast<std::uint32_t>(r * (n + 1) + i); };
    for (int r = 0; r < rings; ++r) {
        for (int i = 0; i < n; ++i) {
            // At either pole a row is one repeated point, so one triangle of each cell there would
            // have no area and is left out.
            if (r > 0) {
                b.Triangle(at(r, i), at(r, i + 1), at(r + 1, i + 1));
            }
            if (r < rings - 1) {
                b.Triangle(at(r, i), at(r + 1, i + 1), at(r + 1, i));
            }
        }
    }
}

// Gives the same value in 0..1 for the same inputs; unsigned arithmetic makes negative coordinates
// and overflow wrap in a defined way.
float Hash(int x, int z, int seed) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u +
                      static_cast<std::uint32_t>(z) * 668265263u +
                      static_cast<std::uint32_t>(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return static_cast<float>(h & 0xffffffu) / static_cast<float>(0xffffff);
}

float SmoothNoise(float x, float z, int seed) {
    // Rounding down, not towards zero, keeps cells even across the origin: x = -0.25 lies in cell
    // -1 at 0.75.
    float fx = std::floor(x), fz = std::floor(z);
    int ix = static_cast<int>(fx), iz = static_cast<int>(fz);
    float tx = x - fx, tz = z - fz;
    // Eases the blend so its slope is zero at cell borders and the hills show no creases there;
    // 0.25 becomes about 0.156.
    tx = tx * tx * (3 - 2 * tx);
    tz = tz * tz * (3 - 2 * tz);
    float a = Hash(ix, iz, seed), b = Hash(ix + 1, iz, seed);
    float c = Hash(ix, iz + 1, seed), d = Hash(ix + 1, iz + 1, seed);
    return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * tz;
}

void MakeGrid(Builder& b, Mesh& mesh, const MeshShapeDesc& d, bool terrain) {
    // Grids have their own limit instead of the 3 to 256 of round shapes; 1024 cells a side make
    // 1025 × 1025 vertices, too many for 16-bit indices.
    int n = std::clamp(d.segments, 1, 1024);
    std::uint32_t first = static_cast<std::uint32_t>(mesh.vertices.size());
    float step = 1.0f / static_cast<float>(n);
    for (int j = 0; j <= n; ++j) {
        for (int i = 0; i <= n; ++i) {
            float u = static_cast<float>(i) * step, v = static_cast<float>(j) * step;
            float x = (u - 0.5f) * d.size.x, z = (v - 0.5f) * d.size.z;
            Vector3 normal{0, 1, 0};
            float y = 0;
            if (terrain) {
                y = Primitives::TerrainHeight(d, x, z);
                // Heights are sampled half a cell to each side, so hx is the rise over a run of
                // 2e. A rise of 1 over a run of 2 leans the normal to (-1, 2, 0) before
                // normalising.
                float e = std::max(d.size.x, d.size.z) * step * 0.5f;
                float hx =
                    Primitives::TerrainHeight(d, x + e, z) - Primitives::TerrainHeight(d, x - e, z);
                float hz =
                    Primitives::TerrainHeight(d, x, z + e) - Primitives::TerrainHeight(d, x, z - e);
                normal = Vector3{-hx, 2 * e, -hz}.Normalized();
            }
            b.Vertex({x, y, z}, normal, {u * d.uvScale.x, v * d.uvScale.y});
        }
    }
    auto at = [&](int i, int j) { return first + static_cast<std::uint32_t>(j * (n + 1) + i); };
    for (int j = 0; j < n; ++j) {
        for (int i = 0; i < n; ++i) {
            b.Quad(at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j + 1));
        }
    }
}

void MakeCross(Builder& b, Vector3 s, Vector2 uv) {
    // Two crossed upright quads, one face each: a double-sided material shows both sides
    // (and lights them alike), at half the triangles of a face per side.
    Vector3 c{0, 0, 0};
    float hy = s.y * 0.5f;
    b.Face(c, {0, 0, -1}, {0, 1, 0}, s.x * 0.5f, hy, uv);
    b.Face(c, {-1, 0, 0}, {0, 1, 0}, s.z * 0.5f, hy, uv);
}

void MakeRoof(Builder& b, Vector3 s, Vector2 uv) {
    float hx = s.x * 0.5f, hy = s.y * 0.5f, hz = s.z * 0.5f;
    // Each pass adds one slope and the gable at one end; no underside is made.
    for (int side = -1; side <= 1; side += 2) {
        float sz = static_cast<float>(side);
        // Perpendicular to the slope: size.y 2 and size.z 4 give (0, 2, ±2), a 45 degree roof.
        Vector3 n = Vector3{0, hz, sz * s.y}.Normalized();
        auto a = b.Vertex({-hx, -hy, sz * hz}, n, {0, 0});
        auto c = b.Vertex({hx, -hy, sz * hz}, n, {uv.x, 0});
        auto d = b.Vertex({hx, hy, 0}, n, {uv.x, uv.y});
        auto e = b.Vertex({-hx, hy, 0}, n, {0, uv.y});
        b.Quad(a, c, d, e);
        Vector3 g{sz, 0, 0};
        auto g0 = b.Vertex({sz * hx, -hy, -hz}, g, {0, 0});
        auto g1 = b.Vertex({sz * hx, -hy, hz}, g, {uv.x, 0});
        auto g2 = b.Vertex({sz * hx, hy, 0}, g, {uv.x * 0.5f, uv.y});
        b.Triangle(g0, g1, g2);
    }
}

}  // namespace

float Primitives::TerrainHeight(const MeshShapeDesc& d, float x, float z) {
    // Three octaves of value noise, broad rolling hills (about 60 m) with finer bumps.
    float h = 0, amplitude = 1, total = 0, freq = 1.0f / 60.0f;
    // The octaves are about 60, 22 and 8 m wide with weights 1, 0.4 and 0.16; the seed offset
    // gives each its own lattice values.
    for (int octave = 0; octave < 3; ++octave) {
        h += SmoothNoise(x * freq, z * freq, d.seed + octave * 101) * amplitude;
        total += amplitude;
        amplitude *= 0.4f;
        freq *= 2.7f;
    }
    // Dividing by the weights' sum, 1.56, brings the noise back to 0..1, so size.y 4 gives heights
    // from -2 to 2.
    return (h / total - 0.5f) * d.size.y;
}

std::shared_ptr<Mesh> Primitives::Make(const MeshShapeDesc& d) {
    auto mesh = std::make_shared<Mesh>();
    Builder b(*mesh);
    // Three is the fewest corners that enclose an area; this limit serves the round shapes, while
    // MakeGrid reads d.segments itself.
    int n = std::clamp(d.segments, 3, 256);
    switch (d.shape) {
        case MeshShape::None:
            break;
        case MeshShape::Box:
            MakeBox(b, d.size, d.uvScale);
            break;
        case MeshShape::Cylinder:
            MakeRound(b, d.size, n, d.uvScale, false);
            break;
        case MeshShape::Cone:
            MakeRound(b, d.size, n, d.uvScale, true);
            break;
        case MeshShape::Sphere:
            MakeSphere(b, *mesh, d.size, n, d.uvScale);
            break;
        case MeshShape::Plane:
            MakeGrid(b, *mesh, d, false);
            break;
        case MeshShape::Terrain:
            MakeGrid(b, *mesh, d, true);
            break;
        case MeshShape::Quad:
            b.Face({0, 0, 0}, {0, 0, -1}, {0, 1, 0}, d.size.x * 0.5f, d.size.y * 0.5f, d.uvScale);
            break;
        case MeshShape::Cross:
            MakeCross(b, d.size, d.uvScale);
            break;
        case MeshShape::Roof:
            MakeRoof(b, d.size, d.uvScale);
            break;
    }
    // Must come after the shape is built, since bounds cover the vertices present at this moment;
    // None leaves the mesh empty.
    mesh->RecalculateBounds();
    return mesh;
}

std::shared_ptr<const Mesh> Primitives::Get(const MeshShapeDesc& d) {
    // Entries stay for the life of the process, and a hit needs every field to be equal. Callers
    // share the result, so it is handed out as const.
    static std::vector<std::pair<MeshShapeDesc, std::shared_ptr<const Mesh>>> cache;
    for (const auto& [key, mesh] : cache) {
        if (key == d) {
            return mesh;
        }
    }
    std::shared_ptr<const Mesh> mesh = Make(d);
    cache.emplace_back(d, mesh);
    return mesh;
}

}  // namespace engine
