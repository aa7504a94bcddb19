#pragma once

// Helpers for the menu tests: an engine with every type registered and a
// memory store, objects built in code as a scene load builds them, and
// registered fields and operations reached by name as scenes reach them.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "content/register_types.hpp"
#include "platform/engine/app.hpp"
#include "platform/engine/assets.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/statics.hpp"
#include "platform/reflect/field_context.hpp"
#include "platform/reflect/type_registry.hpp"
#include "platform/store/store_service.hpp"

namespace hp::test {

// Frames of a quarter second: game time stays exact in binary.
inline constexpr double kDt = 0.25;

class MenusTest : public ::testing::Test {
  protected:
    MenusTest() {
        register_all_types();
        reset_statics();
        engine.register_scene("empty", [](Engine&) {});
    }

    Engine engine;

    SaveStore& store() { return save_store(engine); }
    App& app() { return engine.service<App>(); }
    std::shared_ptr<Material> material(std::string_view name) {
        return engine.service<Assets>().get<Material>(name);
    }
    void frames(int n, double dt = kDt) {
        for (int i = 0; i < n; ++i) engine.frame(dt);
    }
    GameObject& object(std::string name, GameObject* parent = nullptr, bool active = true) {
        GameObject& o = engine.create_object(std::move(name), parent);
        if (!active) o.set_active(false);
        return o;
    }
    // Runs a registered operation without arguments, as a bound control does.
    void call(Component& c, std::string_view op) {
        const TypeInfo* t = type_registry().type_of(c);
        ASSERT_NE(t, nullptr);
        const OpInfo* o = t->op(op, 0);
        ASSERT_NE(o, nullptr) << op;
        o->invoke(c, {});
    }
    // A registered field as JSON.
    json field(const Component& c, std::string_view name) {
        const TypeInfo* t = type_registry().type_of(c);
        const FieldInfo* f = t ? t->field(name) : nullptr;
        EXPECT_NE(f, nullptr) << name;
        if (!f) return {};
        SceneContext ctx(engine);
        return f->get(c, ctx);
    }
};

}  // namespace hp::test
