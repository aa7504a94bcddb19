// The garage's paint carries over: on every truck, in the showroom and on the
// road, each surface that the garage's picker paints draws the one material
// that the truck's own colour restore sets.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/engine_setup.hpp"
#include "garage/color_picker.hpp"
#include "platform/engine/assets.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/render.hpp"
#include "platform/reflect/prefab.hpp"
#include "truck_templates.hpp"

namespace hp::test {
namespace {

TEST(TruckPaint, EveryPaintedSurfaceDrawsTheRestoredMaterial) {
    EngineSetup setup;
    setup.content_dir = HP_CONTENT_DIR;
    setup.scripted = true;
    auto e = make_engine(setup);
    e->load_scene("Garage");
    e->frame(0);
    auto pickers = e->find_objects_of_type<ColorPicker>(true);
    ASSERT_EQ(pickers.size(), 1u);
    std::set<const Material*> painted;
    for (const auto& m : {pickers[0]->renk, pickers[0]->mini, pickers[0]->yeni, pickers[0]->son})
        if (m) painted.insert(m.get());
    ASSERT_FALSE(painted.empty());

    for_each_truck_template(*e, 10, [&](std::string_view, GameObject& copy) {
        auto loaders = copy.get_components_in_children<ColorLoader>(true);
        ASSERT_EQ(loaders.size(), 1u);
        const Material* restored = loaders[0]->mat.get();
        ASSERT_NE(restored, nullptr);
        EXPECT_TRUE(painted.count(restored)) << "the picker never paints what is restored";
        int surfaces = 0;
        for (const MeshRenderer* r : copy.get_components_in_children<MeshRenderer>(true))
            for (const auto& m : r->materials()) {
                if (!painted.count(m.get())) continue;
                ++surfaces;
                EXPECT_EQ(m.get(), restored) << r->game_object().name() << " draws " << m->name
                                             << ", which is never restored";
            }
        EXPECT_GE(surfaces, 3) << "cab, mirrors and trim are painted";
    });
}

}  // namespace
}  // namespace hp::test
