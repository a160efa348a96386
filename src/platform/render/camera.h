#pragma once
// An orthographic camera: orthographicSize is half the view height in world units; the
// width follows the screen's aspect. It looks along its local +z, Unity-style, so a
// camera at z = -10 with no rotation sees the z = 0 plane.
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/math.h"

namespace engine {

struct Ray {
    Vector3 origin;
    Vector3 direction;  // unit length
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

// What a camera clears before it draws. The main camera's frame always starts from its
// background colour; another one draws over it unless it clears with SolidColor.
enum class CameraClearFlags { SolidColor, Nothing };

class Camera : public ComponentOf<Camera> {
public:
    ENGINE_COMPONENT(Camera)

    float orthographicSize = 5;
    Color backgroundColor = Color::FromBytes(49, 77, 121);
    float depth = 0;              // lower draws first
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    Rect viewport{0, 0, 1, 1};    // normalized rect of the screen this camera draws into
    CameraClearFlags clearFlags = CameraClearFlags::Nothing;

    float aspect() const;         // pixel width / pixel height of its viewport
    Rect pixelRect() const;       // in screen pixels, bottom-left origin

    // Screen point in pixels (bottom-left origin); z of the input is the distance from
    // the camera plane, z of the output likewise.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewportPoint) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    // Starts on the near plane and runs along the camera's forward direction.
    Ray ScreenPointToRay(Vector3 screen) const;

    // world → normalized device coordinates in [-1, 1]² (x right, y up).
    Matrix4x4 worldToClip() const;

    // The camera's frame, computed once and reused for many points in a draw.
    struct View {
        Vector3 position, right, up, forward;  // unit axes, scale ignored
        float halfWidth = 0, halfHeight = 0;   // world units
        Rect pixels;                           // pixelRect()
        // Screen pixels with a top-left origin, as the device draws.
        Vector2 ToDevice(Vector3 world) const;
        float pixelsPerUnit() const { return halfHeight > 0 ? pixels.height / (2 * halfHeight) : 0; }
        // Is a sphere of `radius` around `world` (partly) inside the view volume?
        bool Sees(Vector3 world, float radius, float nearClip, float farClip) const;
    };
    View view() const;

    void OnEnable() override;
    void OnDisable() override;

    // The first enabled camera tagged "MainCamera".
    static Camera* main();
    // Every enabled camera, by depth.
    static std::vector<Camera*> allCameras();
    // The same into a caller's buffer (the frame loop reuses one).
    static void AllCameras(std::vector<Camera*>& out);
};

}  // namespace engine
