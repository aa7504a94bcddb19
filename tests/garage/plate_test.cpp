// Plate text and garage name reach the store's backend at once.

#include "garage/plate_text.hpp"
#include "garage_fixture.hpp"
#include "platform/engine/ui_widgets.hpp"

namespace hp::test {
namespace {

class PlateTest : public GarageTest {};

TEST_F(PlateTest, SavingFlushesTheTextAsTyped) {
    engine.begin_batch();
    GameObject& field = object("Field");
    InputField& input = field.add_component<InputField>();
    plakasistem& plate = field.add_component<plakasistem>();
    plate.yazi = &input;
    garajad& name = field.add_component<garajad>();
    name.yazi = &input;
    engine.end_batch();
    frames(1);
    store().save();
    store().set_int("Coins", 5);  // an unsaved change goes out with the flush
    const std::string typed = std::string("A\"b' \\ \xc3\xa7\n") + std::string(300, 'x');
    input.set_text(typed);
    plate.SaveUsername();
    EXPECT_EQ(store().unsaved_changes(), 0u);
    EXPECT_EQ(store().get_string("username"), typed);
    store().set_int("Coins", 6);
    name.SaveUsername();
    EXPECT_EQ(store().unsaved_changes(), 0u);
    EXPECT_EQ(store().get_string("profiladi"), typed);
}

}  // namespace
}  // namespace hp::test
