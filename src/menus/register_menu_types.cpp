/*
 * Enters the menu behaviours in the type registry, each under a text name and together with its
 * direct base type. A guard at the top makes repeated calls harmless, and bases that are
 * themselves registered here come before the types derived from them.
 */
#include "menus/register_menu_types.hpp"

#include "menus/ai_markers.hpp"
#include "menus/animation_end_event.hpp"
#include "menus/ayar.hpp"
#include "menus/controls_menu.hpp"
#include "menus/developer_only.hpp"
#include "menus/effect_move_by.hpp"
#include "menus/effect_rotate.hpp"
#include "menus/fly_out_end_handler.hpp"
#include "menus/giris.hpp"
#include "menus/ground_rotate.hpp"
#include "menus/kontrol.hpp"
#include "menus/kontrolilk.hpp"
#include "menus/master_volume_slider.hpp"
#include "menus/parallax.hpp"
#include "menus/quality_marks.hpp"
#include "menus/ratesistem.hpp"
#include "menus/rotator.hpp"
#include "menus/scene_data.hpp"
#include "menus/showroom_truck.hpp"
#include "menus/steering_marks.hpp"
#include "platform/reflect/type_registry.hpp"

namespace hp {

void register_menu_types(TypeRegistry& r) {
    // The first type added doubles as the marker of an earlier run, so a second call returns
    // before adding anything twice. The name tested must remain one that this function registers.
    if (r.find("ayar")) return;
    r.add<ayar, Behaviour>("ayar");
    // Its ad_key is pure virtual, so no object of this type itself can exist; the entry serves as
    // the base of the two controls that follow.
    r.add<MenuControl, Behaviour>("MenuControl");
    r.add<kontrol, MenuControl>("kontrol");
    r.add<kontrolilk, MenuControl>("kontrolilk");
    r.add<giris, Behaviour>("giris");
    r.add<ratesistem, Behaviour>("ratesistem");
    r.add<GroundRotate, Behaviour>("GroundRotate");
    r.add<Rotator, Behaviour>("Rotator");
    r.add<Parallax, Behaviour>("Parallax");
    // Added ahead of the three effect types that name it as their base.
    r.add<EffectMotionBase, Behaviour>("EffectMotionBase");
    r.add<EffectMoveBy, EffectMotionBase>("EffectMoveBy");
    r.add<EffectRotate, EffectMotionBase>("EffectRotate");
    r.add<FlyOutEndHandler, EffectMotionBase>("FlyOutEndHandler");
    r.add<LightManager, Behaviour>("LightManager");
    r.add<MeshSize, Behaviour>("MeshSize");
    r.add<FXBlock, Behaviour>("FXBlock");
    r.add<AIBrakeZone, Behaviour>("AIBrakeZone");
    r.add<AIWaypoint, Behaviour>("AIWaypoint");
    r.add<ControlsMenu, Behaviour>("ControlsMenu");
    r.add<DeveloperOnly, Behaviour>("DeveloperOnly");
    r.add<QualityMarks, Behaviour>("QualityMarks");
    r.add<ShowroomTruck, Behaviour>("ShowroomTruck");
    r.add<MasterVolumeSlider, Behaviour>("MasterVolumeSlider");
    r.add<SteeringMarks, Behaviour>("SteeringMarks");
    r.add<AnimationEndEvent, Behaviour>("AnimationEndEvent");
}

}  // namespace hp
