#pragma once

#include <cstdint>

#include "garage/part_catalog.hpp"
#include "garage/t_shop.hpp"
#include "platform/engine/behaviour.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/ref.hpp"
#include "state/item_type.hpp"

namespace hp {

template <class T>
class TypeBuilder;

// The customization menu's side of one part kind: writes the prices on the
// item buttons, shows a lock sign on every item the shown truck does not own,
// and on a button either fits an owned item or previews a locked one and puts
// it on offer in the parts shop.
//
// The catalog is looked up in the scene at each use and kept in the
// selection's catalog field. A select tests ownership against the truck of
// the previous look-up (kept as `lookedUpCarID`, readable after that truck is
// gone), then shows and stores on the catalog it finds now.
class PartSelection : public Behaviour {
  public:
    Ref<T_Shop> tShop;

    void start() override;
    void UpdateLocks();

    virtual ItemType kind() const = 0;

  protected:
    void select(std::int32_t id);
    // Finds the scene's catalog of this kind into the selection's own field.
    virtual PartCatalog* look_up() = 0;

    template <class C>
    PartCatalog* find_into(Ref<C>& field) {
        field = engine().find_object_of_type<C>();
        return field.get();
    }

    // The fields every selection shares, registered on selection type T
    // (defined in part_selection.cpp, where every T registers).
    template <class T>
    static void reflect_selection(TypeBuilder<T>& t);

  private:
    // Looks the catalog up and remembers its truck; logs when there is none.
    PartCatalog* look_up_catalog();

    std::int32_t lookedUpCarID = 0;
    bool lookedUp = false;  // a catalog was found by some look-up
};

class T_RingSelection final : public PartSelection {
  public:
    Ref<T_Rings> rings;
    void SelectRing(std::int32_t id) { select(id); }
    ItemType kind() const override { return ItemType::Ring; }
    static void reflect(TypeBuilder<T_RingSelection>& t);

  protected:
    PartCatalog* look_up() override { return find_into(rings); }
};

class T_TekerSelection final : public PartSelection {
  public:
    Ref<T_Teker> tekers;
    void SelectRing(std::int32_t id) { select(id); }
    ItemType kind() const override { return ItemType::Teker; }
    static void reflect(TypeBuilder<T_TekerSelection>& t);

  protected:
    PartCatalog* look_up() override { return find_into(tekers); }
};

class T_StickerSelection final : public PartSelection {
  public:
    Ref<T_Sticker> stiker;
    void SelectRing(std::int32_t id) { select(id); }
    ItemType kind() const override { return ItemType::Sticker; }
    static void reflect(TypeBuilder<T_StickerSelection>& t);

  protected:
    PartCatalog* look_up() override { return find_into(stiker); }
};

class T_HornSelection final : public PartSelection {
  public:
    Ref<T_Horn> horns;
    void SelectHorn(std::int32_t id) { select(id); }
    ItemType kind() const override { return ItemType::Horn; }
    static void reflect(TypeBuilder<T_HornSelection>& t);

  protected:
    PartCatalog* look_up() override { return find_into(horns); }
};

class T_GuardSelection final : public PartSelection {
  public:
    Ref<T_Guard> guards;
    void SelectGuard(std::int32_t id) { select(id); }
    ItemType kind() const override { return ItemType::Guard; }
    static void reflect(TypeBuilder<T_GuardSelection>& t);

  protected:
    PartCatalog* look_up() override { return find_into(guards); }
};

class T_RoofSelection final : public PartSelection {
  public:
    Ref<T_Roof> roofs;
    void SelectRoof(std::int32_t id) { select(id); }
    ItemType kind() const override { return ItemType::Roof; }
    static void reflect(TypeBuilder<T_RoofSelection>& t);

  protected:
    PartCatalog* look_up() override { return find_into(roofs); }
};

class T_ExhaustSelection final : public PartSelection {
  public:
    Ref<T_Exhaust> exhausts;
    void SelectExhaust(std::int32_t id) { select(id); }
    ItemType kind() const override { return ItemType::Exhaust; }
    static void reflect(TypeBuilder<T_ExhaustSelection>& t);

  protected:
    PartCatalog* look_up() override { return find_into(exhausts); }
};

}  // namespace hp
