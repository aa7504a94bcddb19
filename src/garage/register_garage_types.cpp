/*
 * Enters the garage's behaviour types into a type registry, each under a string equal to its class
 * name.
 */
#include "garage/register_garage_types.hpp"

#include "garage/aracsec.hpp"
#include "garage/color_picker.hpp"
#include "garage/main_utility.hpp"
#include "garage/part_catalog.hpp"
#include "garage/part_selection.hpp"
#include "garage/plate_text.hpp"
#include "garage/shop_offer_label.hpp"
#include "garage/t_shop.hpp"
#include "garage/tekerboya.hpp"
#include "garage/upgrade_loader.hpp"
#include "garage/upgrade_system.hpp"
#include "garage/vehicle_horn.hpp"
#include "garage/vehicle_loader.hpp"
#include "garage/vehicle_select.hpp"
#include "platform/reflect/type_registry.hpp"

namespace hp {

void register_garage_types(TypeRegistry& r) {
    // VehicleSelect is the first type added below, so finding it means an earlier call has already
    // filled this registry, and a repeated call adds nothing. It has to stay registered here for
    // this test to work.
    if (r.find("VehicleSelect")) return;
    r.add<VehicleSelect, Behaviour>("VehicleSelect");
    r.add<aracsec, Behaviour>("aracsec");
    r.add<VehicleLoader, Behaviour>("VehicleLoader");
    r.add<MainUtility, Behaviour>("MainUtility");
    r.add<T_Shop, Behaviour>("T_Shop");
    // The catalogs name Behaviour as their base although they derive from it through PartCatalog
    // and a group or single catalog. Those classes in between are not registered here, so a
    // concrete type has to register the inherited fields itself.
    r.add<T_Rings, Behaviour>("T_Rings");
    r.add<T_Teker, Behaviour>("T_Teker");
    r.add<T_Sticker, Behaviour>("T_Sticker");
    r.add<T_Horn, Behaviour>("T_Horn");
    r.add<T_Guard, Behaviour>("T_Guard");
    r.add<T_Roof, Behaviour>("T_Roof");
    r.add<T_Exhaust, Behaviour>("T_Exhaust");
    // The same holds for the selections: PartSelection is not registered, and each selection's
    // reflect() adds the shared fields through reflect_selection().
    r.add<T_RingSelection, Behaviour>("T_RingSelection");
    r.add<T_TekerSelection, Behaviour>("T_TekerSelection");
    r.add<T_StickerSelection, Behaviour>("T_StickerSelection");
    r.add<T_HornSelection, Behaviour>("T_HornSelection");
    r.add<T_GuardSelection, Behaviour>("T_GuardSelection");
    r.add<T_RoofSelection, Behaviour>("T_RoofSelection");
    r.add<T_ExhaustSelection, Behaviour>("T_ExhaustSelection");
    r.add<ColorPicker, Behaviour>("ColorPicker");
    r.add<ColorLoader, Behaviour>("ColorLoader");
    r.add<tekerboya, Behaviour>("tekerboya");
    r.add<plakasistem, Behaviour>("plakasistem");
    r.add<plakacek, Behaviour>("plakacek");
    r.add<garajad, Behaviour>("garajad");
    r.add<UpgradeSystem, Behaviour>("UpgradeSystem");
    r.add<UpgradeLoader, Behaviour>("UpgradeLoader");
    r.add<VehicleHorn, Behaviour>("VehicleHorn");
    r.add<ShopOfferLabel, Behaviour>("ShopOfferLabel");
}

}  // namespace hp
