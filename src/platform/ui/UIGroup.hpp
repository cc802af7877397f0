#pragma once
// A panel's switch: its alpha multiplies down the hierarchy (a hidden parent hides its children
// whatever their own alpha), interactable and blocksTouches hold for everything under it.

#include "platform/object/Component.hpp"

namespace engine {

class GameObject;

class UIGroup final : public Component {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksTouches = true;
};

// The product of the alphas of every group on the object and above it.
float GroupAlpha(const GameObject& object);
// Shown (alpha above zero), interactable and blocking touches through every group above it.
bool AcceptsTouches(const GameObject& object);

}  // namespace engine
