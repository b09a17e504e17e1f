/*
 * Simulates particles on the CPU and turns them into camera-facing quads. Each frame Update passes
 * the game delta to Simulate, which ages, moves and removes live particles, then walks the
 * emission cycle and has Spawn add new ones; BuildGeometry and WorldBounds read the same list
 * without changing it. Positions are in world or object space depending on worldSpace, and those
 * four methods must agree on that choice.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/QualitySettings.h"

namespace engine {

CROPLINE_REGISTER_COMPONENT(ParticleSystem)

void ParticleSystem::Bind(TypeBuilder<ParticleSystem>& t) {
    t.Field("playOnAwake", &ParticleSystem::playOnAwake)
        .Field("looping", &ParticleSystem::looping)
        .Field("duration", &ParticleSystem::duration)
        .Field("emissionRate", &ParticleSystem::emissionRate)
        .Field("bursts", &ParticleSystem::bursts)
        .Field("maxParticles", &ParticleSystem::maxParticles)
        .Field("startLifetime", &ParticleSystem::startLifetime)
        .Field("startSpeed", &ParticleSystem::startSpeed)
        .Field("startSize", &ParticleSystem::startSize)
        .Field("endSizeScale", &ParticleSystem::endSizeScale)
        .Field("randomness", &ParticleSystem::randomness)
        .Field("startColor", &ParticleSystem::startColor)
        .Field("endColor", &ParticleSystem::endColor)
        .Field("gravityModifier", &ParticleSystem::gravityModifier)
        .Field("drag", &ParticleSystem::drag)
        .Field("shape", &ParticleSystem::emitShape)
        .Field("shapeAngle", &ParticleSystem::shapeAngle)
        .Field("shapeRadius", &ParticleSystem::shapeRadius)
        .Field("boxSize", &ParticleSystem::boxSize)
        .Field("worldSpace", &ParticleSystem::worldSpace)
        .Field("seed", &ParticleSystem::seed)
        .Method("Play", &ParticleSystem::Play)
        .Method("Stop", &ParticleSystem::Stop)
        .Method("Clear", &ParticleSystem::Clear)
        .Method("Emit", &ParticleSystem::Emit);
}

// The state is seeded on first use and not reset by Play or Clear, so a replay continues the
// sequence. Zero means unseeded and would also hold xorshift at zero; both ways of seeding give a
// non-zero state.
float ParticleSystem::Random01() {
    if (rng_ == 0) {
        rng_ = seed != 0 ? static_cast<std::uint64_t>(static_cast<std::uint32_t>(seed)) *
                               0x9e3779b97f4a7c15ull
                         : (Random::Next() | 1);
    }
    // xorshift64*
    rng_ ^= rng_ >> 12;
    rng_ ^= rng_ << 25;
    rng_ ^= rng_ >> 27;
    std::uint64_t r = rng_ * 0x2545f4914f6cdd1dull;
    // The top 24 bits fit a float exactly, so the result reaches 0 but stays below 1.
    return static_cast<float>(r >> 40) / static_cast<float>(1u << 24);
}

// Uniform within the fraction either way: 5 with randomness 0.2 gives 4 to 6.
float ParticleSystem::Vary(float value) {
    return value * (1.0f + randomness * (Random01() * 2.0f - 1.0f));
}

// Has no effect while already playing; only a start from stopped rewinds the cycle, the bursts and
// the fractional emission.
void ParticleSystem::Play() {
    if (!playing_) {
        cycleTime_ = 0;
        nextBurst_ = 0;
        emitDebt_ = 0;
    }
    playing_ = true;
}

void ParticleSystem::Stop() {
    playing_ = false;
}

void ParticleSystem::Clear() {
    particles_.clear();
}

// Works while stopped too and ignores the quality density, but maxParticles still applies.
void ParticleSystem::Emit(int count) {
    Matrix4 world = WorldMatrix(Owner());
    for (int i = 0; i < count; ++i) {
        Spawn(world);
    }
}

void ParticleSystem::Spawn(const Matrix4& world) {
    if (static_cast<int>(particles_.size()) >= std::max(0, maxParticles)) {
        return;
    }
    constexpr float kPi = 3.14159265358979f;
    Vector3 localPos, localDir;
    switch (emitShape) {
        case ParticleShape::Cone: {
            float a = Random01() * 2 * kPi;
            // The square root spreads points evenly over the disc; a plain random radius would
            // crowd the centre.
            float rr = std::sqrt(Random01()) * shapeRadius;
            localPos = {std::cos(a) * rr, std::sin(a) * rr, 0};
            // The direction aims at a disc one unit ahead with radius tan(angle), which grows
            // without bound towards 90 degrees, hence the limit of 89.
            float spread = std::tan(std::clamp(shapeAngle, 0.0f, 89.0f) * kPi / 180.0f);
            float b = Random01() * 2 * kPi, s = std::sqrt(Random01()) * spread;
            localDir = Vector3{std::cos(b) * s, std::sin(b) * s, 1}.Normalized();
            break;
        }
        case ParticleShape::Sphere: {
            // A uniform z with a uniform angle covers the sphere evenly; particles start on the
            // surface and fly outwards.
            float z = Random01() * 2 - 1, a = Random01() * 2 * kPi;
            float r = std::sqrt(std::max(0.0f, 1 - z * z));
            localDir = {r * std::cos(a), r * std::sin(a), z};
            localPos = localDir * shapeRadius;
            break;
        }
        case ParticleShape::Box:
            localPos = {(Random01() - 0.5f) * boxSize.x, (Random01() - 0.5f) * boxSize.y,
                        (Random01() - 0.5f) * boxSize.z};
            localDir = {0, 0, 1};
            break;
    }
    Particle p;
    float speed = Vary(startSpeed);
    if (worldSpace) {
        p.position = world.MultiplyPoint3x4(localPos);
        // Normalised after the transform, so the object's scale moves the start point but leaves
        // the speed alone.
        p.velocity = world.MultiplyVector(localDir).Normalized() * speed;
    } else {
        p.position = localPos;
        p.velocity = localDir * speed;
    }
    // The floor keeps the age / lifetime division in BuildGeometry valid.
    p.lifetime = std::max(0.01f, Vary(startLifetime));
    p.size = std::max(0.0f, Vary(startSize));
    particles_.push_back(p);
}

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0) {
        return;
    }
    // Age and move.
    Vector3 gravity{0, -9.81f * gravityModifier, 0};
    if (!worldSpace) {
        // Local velocities need gravity in object space; the inverse turns it so that particles
        // still fall downwards in the world under a tilted object.
        gravity = WorldMatrix(Owner()).Inverse().MultiplyVector(gravity);
    }
    // Clamped so that strong drag stops a particle instead of reversing it: drag 30 at dt 0.05
    // would give -0.5.
    float keep = std::clamp(1.0f - drag * dt, 0.0f, 1.0f);
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity = (p.velocity + gravity * dt) * keep;
        p.position += p.velocity * dt;
    }
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                    [](const Particle& p) { return p.age >= p.lifetime; }),
                     particles_.end());
    // Checked after ageing, so live particles run out their time once emission stops. Those
    // spawned below start at age 0 and first move in the next call.
    if (!playing_) {
        return;
    }
    // Emit.
    Matrix4 world = WorldMatrix(Owner());
    float density = QualitySettings::Current().particleDensity;
    float cycle = std::max(0.01f, duration);
    float remaining = dt;
    // Splits dt at cycle ends, so a long frame still emits for each cycle it crosses: with cycle
    // 5, cycleTime_ 4.9 and dt 0.3, a step of 0.1 ends one cycle and 0.2 begins the next.
    while (remaining > 0 && playing_) {
        float step = std::min(remaining, cycle - cycleTime_);
        float end = cycleTime_ + step;
        while (nextBurst_ < bursts.size() && bursts[nextBurst_].time <= end) {
            const ParticleBurst& b = bursts[nextBurst_++];
            int n = static_cast<int>(std::lround(static_cast<float>(b.count) * density));
            for (int i = 0; i < n; ++i) {
                Spawn(world);
            }
        }
        // The fraction carries over to later frames: rate 10 at density 1 over 0.25 s owes 2.5,
        // spawns 2 and keeps 0.5.
        emitDebt_ += std::max(0.0f, emissionRate) * density * step;
        while (emitDebt_ >= 1.0f) {
            emitDebt_ -= 1.0f;
            Spawn(world);
        }
        cycleTime_ = end;
        remaining -= step;
        if (cycleTime_ >= cycle - 1e-6f) {
            if (looping) {
                cycleTime_ = 0;
                nextBurst_ = 0;
            } else {
                playing_ = false;
            }
        }
    }
}

void ParticleSystem::Update() {
    Simulate(Time::DeltaTime());
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    // Bursts sorted once, so a cycle reads them in time order.
    std::stable_sort(
        bursts.begin(), bursts.end(),
        [](const ParticleBurst& a, const ParticleBurst& b) { return a.time < b.time; });
    if (playOnAwake) {
        playing_ = false;
        Play();
    }
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    playing_ = false;
    particles_.clear();
}

void ParticleSystem::BuildGeometry(GeometrySink& sink, const RenderView& view) const {
    if (particles_.empty()) {
        return;
    }
    Matrix4 world;
    if (!worldSpace) {
        world = WorldMatrix(Owner());
    }
    Vector3 normal = -view.forward;
    for (const Particle& p : particles_) {
        float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
        float s = p.size * (1.0f + (endSizeScale - 1.0f) * t) * 0.5f;
        Color c = Color::Lerp(startColor, endColor, t);
        c = {c.r * color.r, c.g * color.g, c.b * color.b, c.a * color.a};
        Vector3 pos = worldSpace ? p.position : world.MultiplyPoint3x4(p.position);
        Vector3 r = view.right * s, u = view.up * s;
        sink.Quad(pos - r - u, pos + r - u, pos + r + u, pos - r + u, normal, {0, 0}, {1, 1},
                  PackColor(c));
    }
}

Bounds ParticleSystem::WorldBounds() const {
    Bounds b;
    Matrix4 world = WorldMatrix(Owner());
    b.Encapsulate(world.MultiplyPoint3x4({}));
    // A quad's corner lies about 0.71 of its size from the centre, so a whole startSize leaves
    // room for randomly larger particles.
    float margin = startSize * std::max(1.0f, endSizeScale);
    for (const Particle& p : particles_) {
        b.Encapsulate(worldSpace ? p.position : world.MultiplyPoint3x4(p.position));
    }
    b.min -= Vector3{margin, margin, margin};
    b.max += Vector3{margin, margin, margin};
    return b;
}

}  // namespace engine
