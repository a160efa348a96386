#pragma once
// Pointer events the UI event system sends to components under the pointer. A component
// takes an event by deriving from its handler interface.
#include "platform/core/math.h"

namespace engine {

class GameObject;

struct PointerEventData {
    int pointerId = 0;            // finger id; -1 for the mouse
    Vector2 position;             // screen pixels, bottom-left origin
    Vector2 delta;                // since the last event
    Vector2 pressPosition;
    GameObject* pointerPress = nullptr;   // the object that took the press
    GameObject* pointerDrag = nullptr;    // the object being dragged
    GameObject* pointerEnter = nullptr;   // the object under the pointer now
    bool dragging = false;
    bool used = false;
};

struct IPointerDownHandler { virtual ~IPointerDownHandler() = default; virtual void OnPointerDown(PointerEventData&) = 0; };
struct IPointerUpHandler { virtual ~IPointerUpHandler() = default; virtual void OnPointerUp(PointerEventData&) = 0; };
struct IPointerClickHandler { virtual ~IPointerClickHandler() = default; virtual void OnPointerClick(PointerEventData&) = 0; };
struct IBeginDragHandler { virtual ~IBeginDragHandler() = default; virtual void OnBeginDrag(PointerEventData&) = 0; };
struct IDragHandler { virtual ~IDragHandler() = default; virtual void OnDrag(PointerEventData&) = 0; };
struct IEndDragHandler { virtual ~IEndDragHandler() = default; virtual void OnEndDrag(PointerEventData&) = 0; };
// A control that can become the selected object: only while interactable.
struct ISelectable { virtual ~ISelectable() = default; virtual bool IsInteractable() const = 0; };
struct IDropHandler { virtual ~IDropHandler() = default; virtual void OnDrop(PointerEventData&) = 0; };

}  // namespace engine
