#pragma once
// Simple particle bursts: on Play, `burstCount` particles leave the object's position (or a
// random point of `emitBox` around it) with random directions and speeds, fall with gravity,
// and shrink and fade over the last part of their lifetime, from `fadeFrom` on.
#include <vector>

#include "platform/render/renderer.h"
#include "platform/render/sprite.h"

namespace engine {

class ParticleSystem : public ComponentOf<ParticleSystem, Renderer> {
public:
    ENGINE_COMPONENT(ParticleSystem)

    Sprite sprite = Sprite::Shape(ShapeKind::Circle, {0.2f, 0.2f});
    std::vector<Color> colors{Color::white()};  // each particle picks one
    int burstCount = 30;
    float duration = 1;            // seconds between bursts when looping
    bool loop = false;
    bool playOnAwake = false;
    float startLifetime = 1.2f;
    float startSpeedMin = 2, startSpeedMax = 6;
    float startSizeMin = 0.15f, startSizeMax = 0.35f;
    float gravity = 6;             // world units / s², downward
    float spreadDegrees = 360;     // cone around +y
    Vector2 emitBox{0, 0};         // local width and height of the area particles start in
    float fadeFrom = 0;            // share of the lifetime before shrinking and fading begin
    bool useUnscaledTime = false;

    void Play();
    void Stop(bool clear = false);
    void Clear();
    bool isPlaying() const { return playing_ || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }

    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void Draw(RenderDevice& device, const Camera& camera) const override;
    void Prepare(RenderDevice& device, float pixelsPerUnit) const override;

private:
    struct Particle {
        Vector3 position, velocity;
        float age = 0, lifetime = 1, size = 0.2f, spin = 0, angle = 0;
        Color color;
    };
    void Emit();
    float aspect() const;  // the sprite's width over its height
    std::vector<Particle> particles_;
    bool playing_ = false;
    float sinceBurst_ = 0;
};

}  // namespace engine
