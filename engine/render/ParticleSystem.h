#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

// Where new particles start and which way they fly: a cone opening along the object's
// +Z (streams, showers), a sphere (puffs, bursts) or a box whose particles fly along +Z
// (rain over a field).
enum class ParticleShape { Cone, Sphere, Box };
CROPLINE_ENUM(ParticleShape, "Cone", "Sphere", "Box")

// A number of particles emitted at once, `time` seconds into each cycle.
struct ParticleBurst {
    CROPLINE_RECORD(ParticleBurst)
    float time = 0;
    int count = 10;
    static void Bind(TypeBuilder<ParticleBurst>& t) {
        t.Field("time", &ParticleBurst::time).Field("count", &ParticleBurst::count);
    }
};

// Camera-facing particles: bursts (a grain puff when a plant is cut), streams (the grain
// pipe) and showers (water, spray). The simulation runs in game time in every run,
// headless too, from its own seeded random source, so a run repeats exactly; the quality
// level scales how many are emitted. Hiding the object clears it; showing it again starts
// it over when it plays on awake.
class ParticleSystem : public Renderer {
    CROPLINE_COMPONENT(ParticleSystem, Renderer)
public:
    bool playOnAwake = true;
    bool looping = true;
    float duration = 5;  // one cycle, seconds
    float emissionRate = 10;
    std::vector<ParticleBurst> bursts;
    int maxParticles = 500;
    float startLifetime = 2;
    float startSpeed = 5;
    float startSize = 0.3f;
    float endSizeScale = 1;   // size at the end of life, as a factor of the start size
    float randomness = 0.2f;  // ± this fraction on lifetime, speed and size
    Color startColor = Color::White();
    Color endColor{1, 1, 1, 0};
    float gravityModifier = 0;  // × 9.81 m/s² downwards
    float drag = 0;             // fraction of speed lost per second
    ParticleShape emitShape = ParticleShape::Cone;
    float shapeAngle = 25;     // cone half-angle, degrees
    float shapeRadius = 0.1f;  // cone base and sphere radius
    Vector3 boxSize{1, 1, 1};
    bool worldSpace = true;  // particles stay where they were emitted when the object moves
    int seed = 0;            // 0: taken from the game's random source on first play

    static void Bind(TypeBuilder<ParticleSystem>& t);

    void Play();
    // Stops emitting; live particles run out their lives.
    void Stop();
    void Clear();
    void Emit(int count);
    bool IsPlaying() const { return playing_; }
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }

    // Advances the simulation; the engine calls it every frame with the game delta.
    void Simulate(float dt);

    Kind GetKind() const override { return Kind::Generated; }
    void BuildGeometry(GeometrySink& sink, const RenderView& view) const override;
    Bounds WorldBounds() const override;

    struct Particle {
        Vector3 position;
        Vector3 velocity;
        float age = 0;
        float lifetime = 1;
        float size = 1;
    };
    const std::vector<Particle>& Particles() const { return particles_; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    const std::shared_ptr<Material>& BuiltInMaterial() const override {
        return Material::DefaultParticle();
    }

private:
    float Random01();
    float Vary(float value);
    void Spawn(const Matrix4& world);

    std::vector<Particle> particles_;
    bool playing_ = false;
    float cycleTime_ = 0;
    float emitDebt_ = 0;
    std::size_t nextBurst_ = 0;
    std::uint64_t rng_ = 0;
};

}  // namespace engine
