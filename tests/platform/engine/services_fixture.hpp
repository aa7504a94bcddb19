#pragma once

// Shared helpers for the tests of the engine services and components: an
// engine stepped frame by frame, with the registry set up for scene fields.

#include <gtest/gtest.h>

#include <string>

#include "platform/engine/engine.hpp"
#include "platform/engine/input.hpp"
#include "platform/engine/ui_rect.hpp"
#include "platform/reflect/component_types.hpp"
#include "platform/reflect/engine_types.hpp"
#include "platform/reflect/field_context.hpp"
#include "platform/reflect/type_registry.hpp"

namespace hp::test {

class ServicesTest : public ::testing::Test {
  protected:
    ServicesTest() {
        register_core_types(type_registry());
        register_engine_components(type_registry());
    }

    Engine engine;

    Input& input() { return engine.service<Input>(); }
    void frames(int n, double dt = 0.02) {
        for (int i = 0; i < n; ++i) engine.frame(dt);
    }
    GameObject& object(std::string name, GameObject* parent = nullptr) {
        return engine.create_object(std::move(name), parent);
    }
    GameObject& widget(std::string name, Rect rect, GameObject* parent = nullptr) {
        GameObject& o = object(std::move(name), parent);
        o.add_component<RectTransform>().rect = rect;
        return o;
    }

    // Sets a registered field from JSON text, as a scene file would.
    void set_field(Component& c, std::string_view type, std::string_view field,
                   std::string_view json_text) {
        const TypeInfo* t = type_registry().find(type);
        ASSERT_NE(t, nullptr) << type;
        const FieldInfo* f = t->field(field);
        ASSERT_NE(f, nullptr) << type << "." << field;
        SceneContext ctx(engine);
        f->set(c, json::parse(json_text), ctx);
    }
    json get_field(const Component& c, std::string_view type, std::string_view field) {
        const FieldInfo* f = type_registry().find(type)->field(field);
        SceneContext ctx(engine);
        return f->get(c, ctx);
    }
};

}  // namespace hp::test
