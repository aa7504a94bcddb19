// The inspector window's own path: what it draws is what a click finds, a
// field typed into through it is set when Return is pressed, and the game
// reads the new value at its next frame.
#include "app/lib/frontend/inspector_view.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "content/engine_setup.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/input.hpp"
#include "platform/reflect/type_registry.hpp"

namespace hp::frontend {
namespace {

class InspectorViewTest : public ::testing::Test {
  protected:
    InspectorViewTest() {
        EngineSetup setup;
        setup.scripted = true;
        setup.content_dir = default_content_dir();
        engine = make_engine(setup);
        engine->load_scene_now("Yard");
        engine->frame(0.02);
        engine->frame(0.02);
        view_ = std::make_unique<InspectorView>(*engine, std::filesystem::path{});
        view_->set_open(true);
    }
    // Draws the panel and presses the middle of the first text that reads
    // `label`, scrolling the list under `area` (the tree's or the fields')
    // from its top down until it shows.
    bool click(const std::string& label, Vec2 area = kFields) {
        view_->scroll(area, 1000);
        for (int tries = 0; tries < 300; ++tries) {
            FrameSnapshot frame;
            view_->draw(frame);
            for (const UiDraw& d : frame.ui)
                if (d.kind == UiDraw::Kind::Text && d.text == label)
                    return view_->press(d.rect.center());
            view_->scroll(area, -1);
        }
        ADD_FAILURE() << "the inspector shows no \"" << label << "\"";
        return false;
    }
    static constexpr Vec2 kTree{900, 600}, kFields{900, 250};
    std::unique_ptr<Engine> engine;
    std::unique_ptr<InspectorView> view_;
};

TEST_F(InspectorViewTest, TypedValueIsReadByTheGameNextFrame) {
    ASSERT_TRUE(click("Truck", kTree));
    EXPECT_EQ(view_->selected(), engine->find_path("TruckRig/Truck"));
    // A bool flips at a click: reverse, so Up drives backwards at the next frame.
    engine->service<Input>().press(Key::Up);
    ASSERT_TRUE(click("reversing"));
    EXPECT_EQ(view_->status(), "");
    engine->frame(0.02);
    const TypeInfo* t = type_registry().find("InputSystem");
    Component* c = type_registry().component_of(*view_->selected(), *t);
    SceneContext ctx(*engine);
    EXPECT_EQ(t->field("motorInput")->get(*c, ctx), -1);

    // A vector typed in: the row shows the text with a caret until Return.
    ASSERT_TRUE(click("TruckRig", kTree));
    ASSERT_TRUE(click("position"));
    ASSERT_TRUE(view_->editing());
    for (int i = 0; i < 64; ++i) view_->key(InspectorView::EditKey::Backspace);
    FrameSnapshot shown;
    view_->draw(shown);
    EXPECT_TRUE(std::any_of(shown.ui.begin(), shown.ui.end(), [](const UiDraw& d) {
        return d.text == "|";
    })) << "the emptied row shows its caret";
    EXPECT_TRUE(view_->text("4,0.5,-3"));
    EXPECT_TRUE(view_->key(InspectorView::EditKey::Return));
    EXPECT_FALSE(view_->editing());
    EXPECT_EQ(view_->status(), "");
    EXPECT_EQ(engine->find_path("TruckRig")->transform().position(), (Vec3{4, 0.5f, -3}));

    // Up and Down step a number and set it at once: the truck's mass, tuned.
    ASSERT_TRUE(click("Truck", kTree));
    ASSERT_TRUE(click("mass"));
    view_->key(InspectorView::EditKey::Up);
    view_->key(InspectorView::EditKey::Up);
    view_->key(InspectorView::EditKey::Down);
    EXPECT_EQ(view_->status(), "");
    view_->key(InspectorView::EditKey::Escape);
    const TypeInfo* body = type_registry().find("RigidBody");
    EXPECT_EQ(
        body->field("mass")->get(*type_registry().component_of(*view_->selected(), *body), ctx),
        2401);
    ASSERT_TRUE(click("TruckRig", kTree));

    // A value that does not read is refused and said; keys go back to the game.
    ASSERT_TRUE(click("position"));
    view_->text("x");
    view_->key(InspectorView::EditKey::Return);
    EXPECT_NE(view_->status(), "");
    EXPECT_FALSE(view_->key(InspectorView::EditKey::Return));
    // Outside the panel the game has the pointer.
    EXPECT_FALSE(view_->press({10, 10}));
}

TEST_F(InspectorViewTest, OutlinesFollowTheSwitch) {
    EXPECT_TRUE(view_->outlines().empty());
    ASSERT_TRUE(click("Outlines off"));
    const auto lines = view_->outlines();
    EXPECT_FALSE(lines.empty());
    EXPECT_EQ(lines.size() % 12, 0u) << "the yard's colliders are boxes of 12 edges";
    view_->set_open(false);
    EXPECT_TRUE(view_->outlines().empty());
}

TEST(FieldText, ReadsAsAScriptWouldWriteIt) {
    EXPECT_EQ(field_text(json("plain")), "plain");
    EXPECT_EQ(field_text(json::array({1, 2.5, -3})), "1,2.5,-3");
    EXPECT_EQ(field_text(json(true)), "true");
    EXPECT_EQ(field_text(json(0.5)), "0.5");
    EXPECT_EQ(field_text(json::array({3.3e-7, 0.019320843, 2400.0})), "0,0.0193,2400");
    EXPECT_EQ(field_text(json(7)), "7");
}

}  // namespace
}  // namespace hp::frontend
