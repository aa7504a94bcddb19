#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/assets.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/light_type.hpp"
#include "platform/engine/math.hpp"
#include "platform/engine/ui_rect.hpp"

namespace hp {

class Engine;

// Draws a mesh with a list of materials. The list starts as the named assets,
// shared by every renderer that names them; asking for the renderer's own
// material makes a copy for this renderer, once per slot, and puts it in the
// slot, so later changes touch this renderer only.
class MeshRenderer final : public Component {
  public:
    // What the renderer holds now: shared assets, or its own copies.
    const std::vector<std::shared_ptr<Material>>& materials() const { return materials_; }
    // Puts shared assets in the slots (their copies, if any, are dropped).
    void set_materials(std::vector<std::shared_ptr<Material>> materials);
    // The asset or copy in slot i; null (with a log line) outside the list.
    std::shared_ptr<Material> shared_material(std::size_t i = 0) const;

    // The renderer's own material in slot i, copied from the shared one the
    // first time; null (with a log line) outside the list or for an empty slot.
    std::shared_ptr<Material> material(std::size_t i = 0);
    // Every slot as the renderer's own copy.
    const std::vector<std::shared_ptr<Material>>& instance_materials();
    bool owns(std::size_t i) const { return i < own_.size() && own_[i]; }

  private:
    bool in_range(std::size_t i) const;

    std::vector<std::shared_ptr<Material>> materials_;
    std::vector<bool> own_;
};

// The shape a MeshRenderer on the same object draws: a primitive fitted into
// a box of `size` (metres, before the object's scale) around `center`.
//   Cube      the box itself
//   Cylinder  round in x and z, upright along y
//   Sphere    an ellipsoid touching the box's faces
//   Capsule   a cylinder with round ends, upright along y
//   Plane     a flat square through the centre, facing up (height ignored)
//   Cone      round base in x and z at the bottom, tip at the top
//   Wheel     a cylinder lying along x (an axle's direction), round in y and z
// Any other name draws a cube; an object with a MeshRenderer and no
// MeshFilter draws a unit cube.
class MeshFilter final : public Component {
  public:
    std::string mesh = "Cube";
    Vec3 size{1, 1, 1};
    Vec3 center{};
};

class Light final : public Component {
  public:
    LightType type = LightType::Point;
    float intensity = 1;
    Color color{};
    float range = 10;
};

class Camera final : public Component {
  public:
    float aspect = 1280.0f / 720.0f;
    float fieldOfView = 60;
    float depth = 0;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    // Where on the screen the camera draws, as fractions of it (x, y from the
    // lower left, width, height), as common engines state a camera's viewport.
    // A camera with less than the whole screen is an inset drawn over the
    // main view (a rear-view mirror), never the main view itself.
    Rect rect{0, 0, 1, 1};
    // Drawn flipped left to right, as a mirror shows the scene.
    bool mirrored = false;

    // Whether `rect` leaves part of the screen to other cameras.
    bool is_inset() const { return rect.x > 0 || rect.y > 0 || rect.width < 1 || rect.height < 1; }

    // The first enabled camera on an active object tagged "MainCamera".
    static Camera* main(const Engine& engine);
};

}  // namespace hp
