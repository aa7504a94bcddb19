#pragma once

// An engine with every type registered and an empty memory store, for the
// garage behaviours built in code.

#include <gtest/gtest.h>

#include <string>

#include "content/register_types.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/statics.hpp"
#include "platform/store/store_service.hpp"

namespace hp::test {

class GarageTest : public ::testing::Test {
  protected:
    GarageTest() {
        register_all_types();
        reset_statics();
    }

    Engine engine;

    SaveStore& store() { return save_store(engine); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.frame(0.02);
    }
    GameObject& object(std::string name, GameObject* parent = nullptr, bool active = true) {
        GameObject& o = engine.create_object(std::move(name), parent);
        if (!active) o.set_active(false);
        return o;
    }
    bool logged(std::string_view part) const {
        for (const auto& line : const_cast<Engine&>(engine).log().lines())
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
};

}  // namespace hp::test
