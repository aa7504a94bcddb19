// The cargo loader's count and the hitch chain, by the trigger hooks the
// physics would call: each rock once, the success panel once; "joint"
// switching the delayed place on and raising "hedefs"; "AttachTrailer" sent
// with or without a receiver.

#include <gtest/gtest.h>

#include "helpers_fixture.hpp"
#include "level/baglama.hpp"
#include "level/geciktirpark.hpp"
#include "level/kargo.hpp"
#include "level/trailer_attach_point.hpp"
#include "platform/engine/collider.hpp"
#include "platform/physics/colliders.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/vehicles/trailer.hpp"
#include "platform/vehicles/vehicle_controller.hpp"
#include "state/keys.hpp"

namespace hp::test {
namespace {

class CargoHitchTest : public HelpersTest {
  protected:
    Collider& collider(std::string_view path) { return *at(path)->get_component<Collider>(); }
    template <class T>
    T& on(std::string_view path) {
        return *at(path)->get_component<T>();
    }
};

TEST_F(CargoHitchTest, EachRockCountsOnceLastFinishesOnce) {
    auto rock = [](const char* name) {
        return std::string(R"({ "name": ")") + name + R"(", "tag": "kaya", "components": [
            { "type": "BoxCollider" }, { "type": "RigidBody", "mass": 50 } ] })";
    };
    load(R"({ "name": "FinishMenu", "active": false },
            { "name": "Manager", "tag": "Manager", "components": [ { "type": "ParkingManager",
                "FinishMenu": { "ref": "FinishMenu" } } ] },
            { "name": "Cargo", "components": [ { "type": "BoxCollider", "isTrigger": true },
                                               { "type": "kargo", "kargosayisi": 2 } ] },
            { "name": "Stone", "components": [ { "type": "BoxCollider" } ] },)" +
         rock("Rock1") + "," + rock("Rock2") + "," + rock("Rock3"));
    kargo& k = on<kargo>("Cargo");
    auto count = [&] { return field(k, "sayi").get<int>(); };

    k.on_trigger_enter(collider("Stone"));  // not a rock
    EXPECT_EQ(count(), 0);
    k.on_trigger_enter(collider("Rock1"));
    EXPECT_EQ(count(), 1);
    EXPECT_FALSE(collider("Rock1").enabled());
    EXPECT_TRUE(on<RigidBody>("Rock1").isKinematic);
    EXPECT_TRUE(logged("1"));
    EXPECT_FALSE(at("FinishMenu")->active_self());

    k.on_trigger_enter(collider("Rock2"));  // completes the load
    EXPECT_EQ(count(), 2);
    EXPECT_TRUE(logged("2"));
    EXPECT_TRUE(at("FinishMenu")->active_self());

    at("FinishMenu")->set_active(false);
    engine.log().clear();
    k.on_trigger_enter(collider("Rock3"));  // later rocks are ignored
    EXPECT_EQ(count(), 2);
    EXPECT_TRUE(collider("Rock3").enabled());
    EXPECT_FALSE(on<RigidBody>("Rock3").isKinematic);
    EXPECT_FALSE(at("FinishMenu")->active_self());
    EXPECT_TRUE(engine.log().lines().empty());
}

// A truck whose hitch ("joint") carries both hitch behaviours, a trailer whose
// attach point does too, a second trailer without a Trailer behaviour, and the
// delayed parking place kept switched off.
constexpr const char* kHitchScene = R"(
  { "name": "Truck", "tag": "Player", "components": [ { "type": "RigidBody", "mass": 3000 },
                                                      { "type": "VehicleController" } ],
    "children": [ { "name": "Hitch", "tag": "joint", "components": [
      { "type": "SphereCollider", "isTrigger": true }, { "type": "TrailerAttachPoint" },
      { "type": "baglama" } ] } ] },
  { "name": "Trailer", "components": [ { "type": "RigidBody", "mass": 1500 },
                                       { "type": "Trailer" } ],
    "children": [ { "name": "Point", "components": [
      { "type": "BoxCollider", "isTrigger": true },
      { "type": "TrailerAttachPoint", "konum": { "ref": "Marker" }, "demoobje": { "ref": "Demo" } },
      { "type": "baglama" } ] } ] },
  { "name": "Cart", "children": [ { "name": "Point", "components": [
      { "type": "BoxCollider", "isTrigger": true }, { "type": "TrailerAttachPoint" },
      { "type": "baglama" } ] } ] },
  { "name": "Marker" }, { "name": "Demo" }, { "name": "Place", "active": false },
  { "name": "Park", "components": [ { "type": "geciktirpark", "enabled": false,
      "Spawnyerler": [ { "ref": "Marker" } ], "parkyer": { "ref": "Place" } } ] },
  { "name": "Crate", "components": [ { "type": "BoxCollider" } ] })";

TEST_F(CargoHitchTest, HitchAtAttachPointCouplesRaisesTarget) {
    load(kHitchScene);
    TrailerAttachPoint& point = on<TrailerAttachPoint>("Trailer/Point");
    EXPECT_EQ(point.park.get(), &on<geciktirpark>("Park"));

    point.on_trigger_enter(collider("Crate"));  // any collider is logged, nothing else
    EXPECT_TRUE(logged("Trailer DEgdii"));
    EXPECT_FALSE(on<geciktirpark>("Park").enabled());
    EXPECT_FALSE(on<Trailer>("Trailer").coupled());

    engine.log().clear();
    point.on_trigger_enter(collider("Truck/Hitch"));
    EXPECT_TRUE(on<geciktirpark>("Park").enabled());
    EXPECT_FALSE(at("Marker")->active_self());
    EXPECT_FALSE(at("Demo")->active_self());
    EXPECT_EQ(store().get_int(keys::kHedefs), 1);
    EXPECT_EQ(store().unsaved_changes(), 0u);
    EXPECT_EQ(engine.log().lines(), std::vector<std::string>{"Trailer DEgdii"});
    ASSERT_TRUE(on<Trailer>("Trailer").coupled());
    EXPECT_EQ(on<Trailer>("Trailer").towingVehicle.get(), &on<VehicleController>("Truck"));

    // The truck's own attach point meets the trailer's: logged, nothing to send
    // (no vehicle behind the trailer's point).
    engine.log().clear();
    on<TrailerAttachPoint>("Truck/Hitch").on_trigger_enter(collider("Trailer/Point"));
    EXPECT_EQ(engine.log().lines(), std::vector<std::string>{"Trailer DEgdii"});

    // A root without a Trailer: the message finds no receiver and nothing fails.
    on<TrailerAttachPoint>("Cart/Point").on_trigger_enter(collider("Truck/Hitch"));
    on<baglama>("Cart/Point").on_trigger_enter(collider("Truck/Hitch"));
}

TEST_F(CargoHitchTest, MarkerCouplesOnlyToTheOtherHitchEnd) {
    load(kHitchScene);
    baglama& end = on<baglama>("Trailer/Point");
    end.on_trigger_enter(collider("Crate"));  // not a hitch end
    EXPECT_FALSE(on<Trailer>("Trailer").coupled());
    end.on_trigger_enter(collider("Truck/Hitch"));
    ASSERT_TRUE(on<Trailer>("Trailer").coupled());
    EXPECT_EQ(store().get_int(keys::kHedefs), 0);  // the marker raises no target
    EXPECT_FALSE(on<geciktirpark>("Park").enabled());
}

}  // namespace
}  // namespace hp::test
