// The shipped game as data: every scene and template loads; the lists that go by level,
// by truck or by part item have one length; difficulty grows with the level number; every
// clip named has its sound file, of the length the scenes give it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "content/engine_setup.hpp"
#include "garage/part_catalog.hpp"
#include "garage/t_shop.hpp"
#include "garage/vehicle_loader.hpp"
#include "garage/vehicle_select.hpp"
#include "level/collision_item_car.hpp"
#include "level/fueloyun.hpp"
#include "level/gecikme.hpp"
#include "level/geciktirpark.hpp"
#include "level/kargo.hpp"
#include "level/level_loader.hpp"
#include "level/level_select.hpp"
#include "level/parking_manager.hpp"
#include "level/sensorhgs.hpp"
#include "level/sistem.hpp"
#include "level/start_fuel.hpp"
#include "level/testotuz.hpp"
#include "level/time_down.hpp"
#include "level/trailer_attach_point.hpp"
#include "level/trigger_front_back.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/ui_widgets.hpp"
#include "platform/physics/colliders.hpp"
#include "platform/reflect/prefab.hpp"
#include "platform/store/store_service.hpp"
#include "platform/vehicles/trailer.hpp"
#include "state/keys.hpp"
#include "traffic/one_way_semaphore_system.hpp"
#include "traffic/standard_semaphore_system.hpp"
#include "traffic/t_semaphore_system.hpp"
#include "traffic/together_arrow_semaphore_system.hpp"

namespace hp::test {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Level numbers run 0 to 29 and truck numbers 0 to 9. Both serve as loop bounds and as the
// expected list sizes, so adding a level or a truck to the content means changing them here.
constexpr int kLevels = 30;
constexpr int kTrucks = 10;
const fs::path kContent = HP_CONTENT_DIR;

// Gives the calling test an engine of its own, so scenes and saved numbers set through one engine
// object are not carried over in that object to the next test.
std::unique_ptr<Engine> game() {
    EngineSetup setup;
    setup.content_dir = kContent;
    setup.scripted = true;
    return make_engine(setup);
}

// Asks for the scene, then runs one frame of zero length so the change has happened before the
// name is compared. ASSERT_EQ needs a void function and ends only this helper, so after a failure
// the calling test still goes on.
void load(Engine& e, const std::string& scene) {
    e.load_scene(scene);
    e.frame(0);
    ASSERT_EQ(e.active_scene_name(), scene);
}

template <class T>
T& single(Engine& e) {
    // The `true` takes in inactive objects too. A wrong count throws rather than asserts, because
    // a function that returns a reference cannot use ASSERT; the exception fails the calling test.
    auto all = e.find_objects_of_type<T>(true);
    if (all.size() != 1) throw std::runtime_error("expected exactly one behaviour of the type");
    return *all.front();
}

std::vector<fs::path> json_files(const fs::path& dir) {
    std::vector<fs::path> out;
    for (const auto& f : fs::recursive_directory_iterator(dir))
        if (f.path().extension() == ".json") out.push_back(f.path());
    // Directory iteration has no fixed order; sorting makes each run visit the files in the same
    // sequence, so failures come in the same place.
    std::sort(out.begin(), out.end());
    return out;
}

json read_json(const fs::path& file) {
    std::ifstream in(file);
    // Throws on malformed text, and also when the file could not be opened, since an empty stream
    // is not valid JSON.
    return json::parse(in);
}

// One engine loads the scenes one after another, so each must also replace the one before it. The
// templates are then instantiated into whichever scene was loaded last.
TEST(GameContent, EverySceneAndTemplateLoads) {
    auto e = game();
    for (const auto& file : json_files(kContent / "scenes")) {
        const json doc = read_json(file);
        SCOPED_TRACE(file.string());
        // The name comes from the document's own "scene" field, not from the file name; `at`
        // throws if the field is absent.
        load(*e, doc.at("scene").get<std::string>());
    }
    auto& library = e->service<PrefabLibrary>();
    for (const auto& file : json_files(kContent / "prefabs")) {
        SCOPED_TRACE(file.string());
        PrefabRef ref{library.load(file.string(), kContent), file.stem().string()};
        EXPECT_NE(instantiate(*e, ref, {0, 0, 0}, Quat{}), nullptr);
    }
}

TEST(GameContent, ListsByLevelTruckAndItemHaveOneLength) {
    auto e = game();
    load(*e, "giris");
    const auto& select = single<LevelSelect>(*e);
    // These five lists are indexed by level number, so one entry short would leave the last level
    // without its lock, star or time.
    for (std::size_t n : {select.Locks.size(), select.star1Level.size(), select.star2Level.size(),
                          select.star3Level.size(), select.bestTime.size()})
        EXPECT_EQ(n, static_cast<std::size_t>(kLevels));

    load(*e, "Level");
    EXPECT_EQ(single<LevelLoader>(*e).Levels.size(), static_cast<std::size_t>(kLevels));
    // One truck spawner per level ("Spawner"); trailer levels place their trailer with another.
    std::vector<VehicleLoader*> spawners;
    // Inactive objects are searched too, because the scene holds the spawners of the 30 levels
    // while one level is shown.
    for (auto* s : e->find_objects_of_type<VehicleLoader>(true))
        if (s->game_object().name() == "Spawner") spawners.push_back(s);
    EXPECT_EQ(spawners.size(), static_cast<std::size_t>(kLevels));
    for (const auto* s : spawners) EXPECT_EQ(s->Vehicle.size(), static_cast<std::size_t>(kTrucks));
    // Names are copied out as strings because loading the garage next replaces the scene that owns
    // the spawners. Only the first spawner's names are kept; the others are checked for length
    // alone.
    std::vector<std::string> level_trucks;
    for (const auto& v : spawners.front()->Vehicle) level_trucks.push_back(v.name);

    load(*e, "Garage");
    const auto& trucks = single<VehicleSelect>(*e);
    ASSERT_EQ(trucks.vehicles.size(), static_cast<std::size_t>(kTrucks));
    ASSERT_EQ(trucks.Values.size(), static_cast<std::size_t>(kTrucks));
    EXPECT_EQ(trucks.Values.front(), 0);  // truck 0 is free
    // Prices may repeat from one truck to the next but may not fall.
    EXPECT_TRUE(std::is_sorted(trucks.Values.begin(), trucks.Values.end()));
    // The garage's trucks and the levels' trucks are the same ten, in the same order.
    for (std::size_t i = 0; i < trucks.vehicles.size(); ++i) {
        // The number in the name must equal the list position: entry 3 is garage/truck3 here and
        // level/truck3 in the spawner's list. A swapped pair fails even though both lists still
        // have ten entries.
        EXPECT_EQ(trucks.vehicles[i].name, "prefabs/trucks/garage/truck" + std::to_string(i));
        EXPECT_EQ(level_trucks.at(i), "prefabs/trucks/level/truck" + std::to_string(i));
    }

    // Every kind: the shop's prices, locks and price labels, and each truck's catalog.
    const auto& shop = single<T_Shop>(*e);
    // One row per kind of part: three list sizes read from the shop, and the size they must share.
    // `expected` is used again below for the truck catalogs, so it ties the shop and the trucks to
    // the same number.
    struct Kind {
        const char* name;
        std::size_t prices, locks, texts, expected;
    };
    // The catalog checks further down pick rows by position, kinds[0] for rims to kinds[6] for
    // stickers, so a row moved or inserted here needs those indexes changed as well.
    const Kind kinds[] = {
        {"rims", shop.ring.price.size(), shop.ring.locks.size(), shop.ring.priceTexts.size(), 6},
        {"horns", shop.horn.price.size(), shop.horn.locks.size(), shop.horn.priceTexts.size(), 5},
        {"guards", shop.guard.price.size(), shop.guard.locks.size(), shop.guard.priceTexts.size(),
         10},
        {"roofs", shop.roof.price.size(), shop.roof.locks.size(), shop.roof.priceTexts.size(), 10},
        {"exhausts", shop.exhaust.price.size(), shop.exhaust.locks.size(),
         shop.exhaust.priceTexts.size(), 10},
        {"wheels", shop.teker.price.size(), shop.teker.locks.size(), shop.teker.priceTexts.size(),
         10},
        {"stickers", shop.sticker.price.size(), shop.sticker.locks.size(),
         shop.sticker.priceTexts.size(), 10},
    };
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.name);
        EXPECT_EQ(k.prices, k.expected);
        EXPECT_EQ(k.locks, k.expected);
        EXPECT_EQ(k.texts, k.expected);
    }
    // Counts the groups that have content among the eleven fixed members, since a catalog of this
    // type has no single list to measure. It tells how many are filled, not which: Ring_0 to
    // Ring_5 and Ring_1 to Ring_6 both give 6.
    auto groups = [](const GroupCatalog& c) {
        const GroupCatalog::Group* all[] = {&c.Ring_0, &c.Ring_1, &c.Ring_2, &c.Ring_3,
                                            &c.Ring_4, &c.Ring_5, &c.Ring_6, &c.Ring_7,
                                            &c.Ring_8, &c.Ring_9, &c.Ring_10};
        return static_cast<std::size_t>(
            std::count_if(std::begin(all), std::end(all), [](auto* g) { return !g->empty(); }));
    };
    auto& library = e->service<PrefabLibrary>();
    // Both versions of a truck must offer the same parts, or an item bought in the garage could
    // have no counterpart on the truck driven in a level.
    for (const char* version : {"garage", "level"}) {
        for (int i = 0; i < kTrucks; ++i) {
            const std::string name =
                std::string("prefabs/trucks/") + version + "/truck" + std::to_string(i);
            SCOPED_TRACE(name);
            GameObject* copy =
                instantiate(*e, {library.load(name, kContent), name}, {0, -50, 0}, Quat{});
            ASSERT_NE(copy, nullptr);
            // The argument is a null pointer that only carries the type T and is never
            // dereferenced. `decltype(auto)` keeps the result a reference to the component on the
            // truck; plain `auto` would try to copy it.
            auto one = [&](auto* dummy) -> decltype(auto) {
                using T = std::remove_pointer_t<decltype(dummy)>;
                auto found = copy->get_components_in_children<T>(true);
                if (found.size() != 1) throw std::runtime_error("one catalog of each kind");
                return *found.front();
            };
            EXPECT_EQ(groups(one(static_cast<T_Rings*>(nullptr))), kinds[0].expected);
            EXPECT_EQ(one(static_cast<T_Horn*>(nullptr)).Horns.size(), kinds[1].expected);
            EXPECT_EQ(one(static_cast<T_Guard*>(nullptr)).Guards.size(), kinds[2].expected);
            EXPECT_EQ(one(static_cast<T_Roof*>(nullptr)).Roofs.size(), kinds[3].expected);
            EXPECT_EQ(one(static_cast<T_Exhaust*>(nullptr)).Exhausts.size(), kinds[4].expected);
            EXPECT_EQ(groups(one(static_cast<T_Teker*>(nullptr))), kinds[5].expected);
            EXPECT_EQ(groups(one(static_cast<T_Sticker*>(nullptr))), kinds[6].expected);
            // Removes the copy before the next one is made, so the twenty trucks do not gather in
            // the garage scene.
            e->destroy(*copy);
        }
    }
}

// The widest truck of the ten, as the levels spawn them.
double widest_truck(Engine& e) {
    // Tries the trucks in turn on level 0. The saved numbers must be set before the load, as the
    // level picks its truck while loading. On return the store still names truck 9 and level 0.
    double widest = 0;
    for (int truck = 0; truck < kTrucks; ++truck) {
        save_store(e).set_int(keys::kTruckID, truck);
        save_store(e).set_int(keys::kTruckLevelID, 0);
        load(e, "Level");
        GameObject* player = e.find_with_tag("Player");
        if (!player) throw std::runtime_error("level 0 spawned no truck");
        // Trigger boxes are skipped because they do not block anything. Only boxes on the truck's
        // root object are measured, by their own x size without any scaling.
        for (auto* box : player->get_components<BoxCollider>())
            if (!box->isTrigger) widest = std::max<double>(widest, box->size.x);
    }
    return widest;
}

TEST(GameContent, DifficultyGrowsWithTheLevel) {
    auto e = game();
    const double truck_width = widest_truck(*e);
    // Spare width is compared within one kind of level, against the previous level of that kind,
    // so the first of a kind has nothing to be compared with. Clocks are compared across kinds.
    std::map<std::string, double> last_spare;
    // Starts above any real clock, so the first timed level passes.
    double last_clock = 1e9;
    std::set<std::string> kinds;
    for (int level = 0; level < kLevels; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        save_store(*e).set_int(keys::kTruckLevelID, level);
        load(*e, "Level");
        // The kind is the name of the one child of the level's "Kind" marker.
        GameObject* kind_marker = e->find("Kind");
        ASSERT_NE(kind_marker, nullptr);
        ASSERT_FALSE(kind_marker->transform().children().empty());
        const std::string kind = kind_marker->transform().children().front()->game_object().name();
        kinds.insert(kind);
        // Spare width: the gap between the inner faces of the two neighbours, less the truck.
        GameObject* left = e->find("NeighbourL");
        GameObject* right = e->find("NeighbourR");
        ASSERT_TRUE(left && right);
        const Vec3 a = left->transform().position(), b = right->transform().position();
        // Distance on the ground plane; a difference in height between the neighbours is ignored.
        const double centres = std::hypot(a.x - b.x, a.z - b.z);
        // Half of each neighbour's width is taken off the distance between centres. With centres 8
        // apart, neighbours 2 wide and a truck 2.5 wide, 8 - 1 - 1 - 2.5 leaves 3.5.
        const double spare = centres - left->get_component<BoxCollider>()->size.x / 2 -
                             right->get_component<BoxCollider>()->size.x / 2 - truck_width;
        EXPECT_GT(spare, 0.5) << kind;
        if (last_spare.count(kind)) {
            // Equal widths are allowed, and the small margin absorbs rounding in the positions.
            EXPECT_LE(spare, last_spare[kind] + 1e-6) << kind;
        }
        last_spare[kind] = spare;
        // Clocks never get longer from one timed level to the next.
        const ParkingManager* judge = ParkingManager::instance.get();
        ASSERT_NE(judge, nullptr);
        if (judge->timeLimit) {
            // Minutes and seconds become one number: 2 minutes 30 is 150. A later timed level may
            // have 150 again but not 151. Untimed levels leave the last value as it was.
            const double clock = judge->minutes * 60.0 + judge->seconds;
            EXPECT_LE(clock, last_clock);
            last_clock = clock;
        }
    }
    EXPECT_GE(kinds.size(), 2u);
}

// The root of the level shown: the loader's entry that holds the judge.
GameObject& shown_level() {
    const ParkingManager* judge = ParkingManager::instance.get();
    if (!judge) throw std::runtime_error("no judge: no level shown");
    // Climbs from the judge until the parent is named "Levels". For Levels/A/B/judge it returns A;
    // with no such parent it stops at the topmost object.
    const Transform* t = &judge->game_object().transform();
    while (t->parent() && t->parent()->game_object().name() != "Levels") t = t->parent();
    return t->game_object();
}

TEST(GameContent, TheLevelsHoldEveryKindOfPlay) {
    auto e = game();
    std::map<std::string, int> seen;
    for (int level = 0; level < kLevels; ++level) {
        save_store(*e).set_int(keys::kTruckLevelID, level);
        load(*e, "Level");
        // Adding 0 still creates the entry, so a feature found in no level stays in the map with a
        // count of 0 and fails the last loop. Counting only the hits would let it go unnoticed.
        auto count = [&](const char* what, bool there) { seen[what] += there ? 1 : 0; };
        const ParkingManager* judge = ParkingManager::instance.get();
        ASSERT_NE(judge, nullptr);
        count("timed", judge->timeLimit);
        count("untimed", !judge->timeLimit);
        count("parked cars", !e->find_objects_of_type<CollisionItemCar>().empty());
        count("trailer", !e->find_objects_of_type<Trailer>().empty());
        count("toll gate", !e->find_objects_of_type<sensorhgs>().empty());
        count("fuel stop", !e->find_objects_of_type<fueloyun>().empty());
        count("running dry", !e->find_objects_of_type<StartFuel>().empty());
        // The cargo drop sits in a place that is inactive at first, so inactive objects must be
        // included. The search starts at the shown level to keep the other, inactive levels out of
        // it.
        count("cargo", !shown_level().get_components_in_children<gecikme>(true).empty());
        count("standard junction", !e->find_objects_of_type<StandardSemaphoreSystem>().empty());
        count("one-way junction", !e->find_objects_of_type<OneWaySemaphoreSystem>().empty());
        count("arrow junction", !e->find_objects_of_type<TogetherArrowSemaphoreSystem>().empty());
        count("T-junction", !e->find_objects_of_type<TSemaphoreSystem>().empty());
    }
    // Parked cars must be in every level; the other features need only appear in one.
    EXPECT_EQ(seen["parked cars"], kLevels);
    for (const auto& [what, levels] : seen) EXPECT_GT(levels, 0) << what;
}

// What a player reads on a button: its own text, else the first text among its children.
std::string caption(const GameObject& o) {
    // Inactive texts count too, because many panels are hidden when the level starts. Empty ones
    // are passed over, so a blank text does not hide a caption further down.
    for (const Text* t : o.get_components_in_children<Text>(true))
        if (!t->text.empty()) return t->text;
    return "";
}

// Every level's panels name the level, counting from 1; its help text speaks of what the
// level holds; every button of the level and its shell has a caption.
TEST(GameContent, LevelPanelsNameTheLevelAndHelpWithIt) {
    auto e = game();
    for (int level = 0; level < kLevels; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        save_store(*e).set_int(keys::kTruckLevelID, level);
        load(*e, "Level");
        const GameObject& root = shown_level();
        // The panels are reached through the shown level's own name, so a panel that belongs to
        // another level cannot satisfy the check.
        const std::string shell = "Levels/" + root.name() + "/Shell/Canvas/";
        // Saved level numbers count from 0, so level 0 must read "Level 1" and level 29 "Level
        // 30".
        const std::string name = "Level " + std::to_string(level + 1);
        for (const char* panel : {"FinishMenu", "FailedMenu", "PauseMenu"}) {
            GameObject* label = e->find_path(shell + panel + "/Level");
            ASSERT_NE(label, nullptr) << panel;
            EXPECT_EQ(label->get_component<Text>()->text, name) << panel;
        }
        GameObject* help = e->find_path(shell + "Helper/Text");
        ASSERT_NE(help, nullptr);
        const std::string& text = help->get_component<Text>()->text;
        // A plain, case-sensitive search: "Trailer" with a capital does not count as "trailer".
        auto mentions = [&](std::string_view what) { return text.find(what) != std::string::npos; };
        // Comparing two truth values checks both directions: the help fails if it leaves out
        // something the level has, and also if it speaks of something the level lacks.
        EXPECT_EQ(mentions("trailer"), !e->find_objects_of_type<Trailer>().empty());
        EXPECT_EQ(mentions("toll gate"), !e->find_objects_of_type<sensorhgs>().empty());
        EXPECT_EQ(mentions("fuel stop"), !e->find_objects_of_type<fueloyun>().empty());
        EXPECT_EQ(mentions("hopper"), !root.get_components_in_children<gecikme>(true).empty());
        // A time trial runs the standalone countdown instead of the judge's clock.
        const auto* countdown = ParkingManager::instance->game_object().get_component<TimeDown>();
        // A countdown that is present but disabled does not make a time trial. The help then has
        // three cases: "time trial" when the countdown runs, "no clock" when neither clock does,
        // and neither phrase when the judge keeps the time.
        const bool trial = countdown && countdown->enabled();
        EXPECT_EQ(mentions("no clock"), !ParkingManager::instance->timeLimit && !trial);
        EXPECT_EQ(mentions("time trial"), trial);
        if (trial) {
            EXPECT_FALSE(ParkingManager::instance->timeLimit);
        }
        for (const Button* b : root.get_components_in_children<Button>(true))
            EXPECT_NE(caption(b->game_object()), "") << b->game_object().path();
    }
}

// Objects tagged `tag` in the hierarchy under `root`, itself included.
int tagged(const GameObject& root, std::string_view tag) {
    // Counts the root and then adds the count of each child's subtree, so an untagged root with
    // twelve tagged children gives 12. Inactive objects are not filtered out.
    int n = root.compare_tag(tag) ? 1 : 0;
    for (const Transform* child : root.transform().children())
        n += tagged(child->game_object(), tag);
    return n;
}

// A cargo level's chain holds together: the hopper's switch starts the delayed gate,
// which shows the hidden place, whose drop lets enough rocks fall for the truck's load; a
// `sistem` takes the switch's flag. Every truck carries its cargo volume.
// A level whose truck starts low on fuel has a fuel stop with its menu and sales, and a
// panel for running dry.
TEST(GameContent, CargoAndFuelLevelsHoldTogether) {
    auto e = game();
    // Counters of the cargo gates and low-fuel starts met on the way. Without the minimums at the
    // end, content holding neither would pass because the inner checks never ran.
    int cargo = 0, dry = 0;
    for (int level = 0; level < kLevels; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        save_store(*e).set_int(keys::kTruckLevelID, level);
        load(*e, "Level");
        GameObject* truck = e->find_with_tag("Player");
        ASSERT_NE(truck, nullptr);
        const kargo* load = truck->get_component_in_children<kargo>();
        ASSERT_NE(load, nullptr);
        // A load of 0 would make the rock count below pass whatever falls.
        EXPECT_GT(load->kargosayisi, 0);
        ASSERT_TRUE(load->game_object().get_component<BoxCollider>());
        EXPECT_TRUE(load->game_object().get_component<BoxCollider>()->isTrigger);
        for (const geciktirpark* gate :
             shown_level().get_components_in_children<geciktirpark>(true)) {
            // Not every gate of this type belongs to a cargo chain. Only one whose `parkyer` is
            // set and holds a `gecikme` is checked; the rest are skipped just below.
            const gecikme* drop =
                gate->parkyer ? gate->parkyer->get_component_in_children<gecikme>(true) : nullptr;
            if (!drop) continue;
            ++cargo;
            // The chain must start at rest: the gate is disabled until the switch starts it, and
            // the place it reveals is inactive until then.
            EXPECT_FALSE(gate->enabled());
            EXPECT_TRUE(gate->Vehicle && gate->Spawnyerler.size() == 1);
            EXPECT_FALSE(gate->parkyer->active_self());
            EXPECT_FALSE(gate->parkyer->get_components_in_children<TriggerFrontBack>(true).empty());
            ASSERT_FALSE(drop->Vehicle.empty());
            // Each template in the list has to be enough by itself, since the counts are not added
            // up. For a load of 20, one with 20 tagged rocks passes and one with 19 fails.
            for (const PrefabRef& rocks : drop->Vehicle) {
                GameObject* copy = instantiate(*e, rocks, {0, 500, 0}, Quat{});
                ASSERT_NE(copy, nullptr);
                EXPECT_GE(tagged(*copy, "kaya"), load->kargosayisi);
            }
            bool has_switch = false;
            // The same behaviour serves for trailer joints and for the hopper's switch. The switch
            // is the one without the "joint" tag that has both of its references set.
            for (const TrailerAttachPoint* p : e->find_objects_of_type<TrailerAttachPoint>())
                has_switch |= !p->game_object().compare_tag("joint") && p->konum && p->demoobje;
            EXPECT_TRUE(has_switch);
            EXPECT_FALSE(e->find_objects_of_type<sistem>().empty());
        }
        for (const StartFuel* fuel : e->find_objects_of_type<StartFuel>()) {
            ++dry;
            // The low fuel must already be in force after the zero-length frame that `load` runs,
            // before any time has passed.
            EXPECT_TRUE(fuel->applied());
            EXPECT_TRUE(fuel->outOfFuelMenu);
            EXPECT_FALSE(e->find_objects_of_type<fueloyun>().empty());
            EXPECT_FALSE(e->find_objects_of_type<testotuz>().empty());
            // A set, so two buttons for the same sale count once: `bir`, `bir` and `iki` give 2
            // and fail. Buttons are searched with inactive ones included, as the sales menu may be
            // closed at the start.
            std::set<std::string> sales;
            for (const Button* b : e->find_objects_of_type<Button>(true))
                for (const auto& c : b->onClick.calls)
                    for (const char* op : {"fueloyun.bir", "fueloyun.iki", "fueloyun.uc"})
                        if (c.description.find(op) != std::string::npos) sales.insert(op);
            EXPECT_EQ(sales.size(), 3u);
        }
    }
    EXPECT_GE(cargo, 2);
    EXPECT_GE(dry, 1);
}

// Every clip that a file names ({"asset": ..., "length": ...}) and every sound file.
void collect_clips(const json& j, std::map<std::string, double>& clips) {
    // Walks the whole document, because clips can sit at any depth. A clip named several times has
    // one entry in the map, holding the length read last.
    if (j.is_object()) {
        // An animation's clips are timings, not sounds.
        if (j.value("type", "") == "Animation") return;
        if (j.contains("asset") && j.contains("length"))
            clips[j["asset"].get<std::string>()] = j["length"].get<double>();
        // Goes on into the members even after a clip was recorded, so clips nested inside such an
        // object are found as well.
        for (const auto& [key, value] : j.items()) collect_clips(value, clips);
    } else if (j.is_array()) {
        for (const auto& value : j) collect_clips(value, clips);
    }
}

double wav_seconds(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    // Expects the plain 44-byte WAV header, with the sound data directly after it. A file too
    // short for that gives -1, which cannot match a real length.
    char header[44];
    if (!in.read(header, sizeof header)) return -1;
    // Builds a little-endian number from four bytes, whatever the machine's own order. The cast to
    // unsigned char matters: a byte such as 0xAC would otherwise be negative where char is signed,
    // and would fill the upper bits with ones. Bytes 44 AC 00 00 give 44100.
    auto u32 = [&](int at) {
        return static_cast<std::uint32_t>(static_cast<unsigned char>(header[at])) |
               static_cast<std::uint32_t>(static_cast<unsigned char>(header[at + 1])) << 8 |
               static_cast<std::uint32_t>(static_cast<unsigned char>(header[at + 2])) << 16 |
               static_cast<std::uint32_t>(static_cast<unsigned char>(header[at + 3])) << 24;
    };
    // Bytes per second stand at offset 28 and the size of the sound data at 40. With 88200 bytes
    // per second and 44100 bytes of data the clip lasts 0.5 seconds. A rate of 0 gives -1 instead
    // of a division by zero.
    const std::uint32_t byte_rate = u32(28), data = u32(40);
    return byte_rate ? static_cast<double>(data) / byte_rate : -1;
}

TEST(GameContent, EveryClipHasItsSoundFile) {
    std::map<std::string, double> clips;
    for (const auto& dir :
         {kContent / "scenes", kContent / "prefabs/levels", kContent / "prefabs/trucks/garage",
          kContent / "prefabs/trucks/level"}) {
        for (const auto& file : json_files(dir)) collect_clips(read_json(file), clips);
    }
    // Guards against a pass with nothing checked, should the files stop naming clips in the form
    // that `collect_clips` looks for.
    EXPECT_GE(clips.size(), 15u);
    for (const auto& [name, length] : clips) {
        SCOPED_TRACE(name);
        const fs::path file = kContent / "sounds" / (name + ".wav");
        // A missing file ends the test here, since there is no length to compare; a wrong length
        // below is reported and the loop goes on to the next clip.
        ASSERT_TRUE(fs::exists(file));
        EXPECT_NEAR(wav_seconds(file), length, 0.01);
    }
}

}  // namespace
}  // namespace hp::test
