/*
 * Emits bursts of particles, moves them each frame and draws the live ones as rotated textured
 * quads in one batch. Play emits at once; Update then ages and removes particles and decides
 * whether another burst is due, and Draw only reads the result. Positions and velocities are in
 * world space, so moving the object later leaves particles already in flight alone. Stop without
 * clearing ends new bursts but lets the live particles finish.
 */
#include "platform/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "platform/core/transform.h"
#include "platform/render/camera.h"
#include "platform/render/render_device.h"
#include "platform/time/random.h"
#include "platform/time/time.h"

namespace engine {

namespace {

struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<int> indices;
};

// One static mesh shared by all systems; each Draw clears and refills it, so its contents don't
// last beyond that call.
Mesh& Buffers() {
    static Mesh m;
    return m;
}

}  // namespace

void ParticleSystem::Awake() {
    if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() { Stop(true); }

void ParticleSystem::Play() {
    playing_ = true;
    sinceBurst_ = 0;
    // Existing particles are kept, so calling Play again adds a burst on top of them.
    Emit();
}

void ParticleSystem::Stop(bool clear) {
    playing_ = false;
    if (clear) Clear();
}

void ParticleSystem::Clear() { particles_.clear(); }

void ParticleSystem::Emit() {
    const Vector3 origin = transform()->position();
    const Matrix4x4 toWorld = transform()->localToWorldMatrix();
    for (int i = 0; i < burstCount; ++i) {
        // Angles are centred on 90°, the object's own up: a spread of 60 gives 60° to 120°.
        const float a = (90 + Random::Range(-spreadDegrees / 2, spreadDegrees / 2)) * Deg2Rad;
        // Normalised after the transform, so the object turns the direction but its scale doesn't
        // change the speed.
        const Vector3 direction = toWorld.MultiplyVector({std::cos(a), std::sin(a), 0}).normalized();
        Particle p;
        p.position = emitBox == Vector2{0, 0}
                         ? origin
                         : toWorld.MultiplyPoint({Random::Range(-0.5f, 0.5f) * emitBox.x, Random::Range(-0.5f, 0.5f) * emitBox.y, 0});
        p.velocity = direction * Random::Range(startSpeedMin, startSpeedMax);
        p.lifetime = startLifetime;
        p.size = Random::Range(startSizeMin, startSizeMax);
        p.spin = Random::Range(-360.f, 360.f);
        p.angle = Random::Range(0.f, 360.f);
        p.color = colors.empty() ? Color::white() : colors[static_cast<std::size_t>(Random::Range(0, static_cast<int>(colors.size())))];
        particles_.push_back(p);
    }
}

void ParticleSystem::Update() {
    const float dt = useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity.y -= gravity * dt;
        p.position += p.velocity * dt;
        p.angle += p.spin * dt;
    }
    // Removed after ageing, so no particle that has reached its lifetime is left for Draw.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    // Tested only here, so particles keep moving and dying after a Stop.
    if (!playing_) return;
    sinceBurst_ += dt;
    if (sinceBurst_ < duration) return;
    if (loop) {
        // Keeps the remainder so the rhythm doesn't drift: at 1.02 s with a duration of 1, the
        // next wait starts from 0.02. One Update emits at most one burst.
        sinceBurst_ -= duration;
        Emit();
    } else {
        playing_ = false;
    }
}

float ParticleSystem::aspect() const { return sprite.size.y > 0 ? sprite.size.x / sprite.size.y : 1; }

void ParticleSystem::Prepare(RenderDevice& device, float pixelsPerUnit) const {
    // Asks for the same size as Draw, the longer side of the largest particle: height 0.35 at 100
    // pixels per unit and aspect 2 gives 70 px.
    if (!sprite.empty()) device.Prepare(sprite, startSizeMax * pixelsPerUnit * std::max(aspect(), 1.f));
}

void ParticleSystem::Draw(RenderDevice& device, const Camera& camera) const {
    if (particles_.empty() || sprite.empty()) return;
    const Camera::View view = camera.view();
    const float ppu = view.pixelsPerUnit();
    // The particle's size is its height; the width follows the sprite's shape.
    const float aspect = this->aspect();
    const Texture* texture = device.SpriteTextureAt(sprite, startSizeMax * ppu * std::max(aspect, 1.f));
    if (!texture) return;
    // Flips the rectangle vertically: y = 0 with height 0.25 becomes 0.75.
    const Rect uv{sprite.uv.x, 1 - sprite.uv.y - sprite.uv.height, sprite.uv.width, sprite.uv.height};
    const Vector2 uvs[4] = {{uv.x, uv.y}, {uv.x + uv.width, uv.y}, {uv.x + uv.width, uv.y + uv.height},
                            {uv.x, uv.y + uv.height}};
    Mesh& m = Buffers();
    m.vertices.clear();
    m.indices.clear();
    for (const Particle& p : particles_) {
        // Shrinks and fades to nothing over the end of its life.
        const float life = 1 - Clamp01((p.age / p.lifetime - fadeFrom) / std::max(1e-3f, 1 - fadeFrom));
        const float hh = p.size * life * ppu * 0.5f, hw = hh * aspect;
        if (hh <= 0) continue;
        const Vector2 c = view.ToDevice(p.position);
        const float cs = std::cos(p.angle * Deg2Rad), sn = std::sin(p.angle * Deg2Rad);
        // Half-width and half-height vectors turned by the particle's angle; adding and
        // subtracting them gives the corners in the same order as `uvs`.
        const Vector2 axisX{cs * hw, sn * hw}, axisY{-sn * hh, cs * hh};
        const Vector2 corners[4] = {c - axisX - axisY, c + axisX - axisY, c + axisX + axisY, c - axisX + axisY};
        Color tint = p.color;
        tint.a *= life;
        // Taken before the four vertices are added, so it is the index of this quad's first
        // corner.
        const int base = static_cast<int>(m.vertices.size());
        for (int k = 0; k < 4; ++k) m.vertices.push_back({corners[k], tint, uvs[k]});
        m.indices.insert(m.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    device.DrawGeometry(texture, m.vertices, m.indices);
}

}  // namespace engine
