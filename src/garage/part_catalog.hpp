#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/engine/behaviour.hpp"
#include "platform/engine/ref.hpp"
#include "state/item_type.hpp"

namespace hp {

template <class T>
class TypeBuilder;

// What every part catalog of a truck model shares: the truck it belongs to
// and showing one item. When the truck starts it shows the truck's selected
// item of its kind (absent: item 0).
class PartCatalog : public Behaviour {
  public:
    std::int32_t carID = 0;

    void start() override;

    // Shows item `n` and hides the others that this catalog manages.
    virtual void show_item(int n) = 0;
    virtual ItemType kind() const = 0;

  protected:
    // "carID", registered on catalog type T (defined in part_catalog.cpp).
    template <class T>
    static void reflect_car(TypeBuilder<T>& t);
};

// A catalog whose items are groups of objects (an item may span several
// objects, or none), held in the eleven groups Ring_0 to Ring_10.
class GroupCatalog : public PartCatalog {
  public:
    static constexpr int kGroups = 11;
    using Group = std::vector<Ref<GameObject>>;

    Group Ring_0, Ring_1, Ring_2, Ring_3, Ring_4, Ring_5, Ring_6, Ring_7, Ring_8, Ring_9, Ring_10;

    // Shows (true) or hides every object of group `id`; an `id` outside 0 to
    // 10 does nothing.
    void SetRing(std::int32_t id, bool state);
    // Hides the first hidden_groups() groups, then shows group n.
    void show_item(int n) override;

  protected:
    // How many groups, from 0, are hidden before an item is shown.
    virtual int hidden_groups() const = 0;

    // "carID", the groups "Ring_0" to "Ring_10" and "SetRing", registered on
    // catalog type T (defined in part_catalog.cpp).
    template <class T>
    static void reflect_groups(TypeBuilder<T>& t);

  private:
    static const std::array<Group GroupCatalog::*, kGroups> kGroupFields;
};

// A catalog whose items are one object each, in one list; an empty entry
// shows nothing. Showing an item hides the whole list first.
class SingleCatalog : public PartCatalog {
  protected:
    void set_single(std::vector<Ref<GameObject>>& items, std::int32_t id, bool state);
};

class T_Rings final : public GroupCatalog {
  public:
    ItemType kind() const override { return ItemType::Ring; }
    static void reflect(TypeBuilder<T_Rings>& t);

  protected:
    // Six rim items: groups 6 to 10 exist but are never hidden here.
    int hidden_groups() const override { return 6; }
};

class T_Teker final : public GroupCatalog {
  public:
    ItemType kind() const override { return ItemType::Teker; }
    static void reflect(TypeBuilder<T_Teker>& t);

  protected:
    int hidden_groups() const override { return kGroups; }
};

class T_Sticker final : public GroupCatalog {
  public:
    ItemType kind() const override { return ItemType::Sticker; }
    static void reflect(TypeBuilder<T_Sticker>& t);

  protected:
    int hidden_groups() const override { return kGroups; }
};

class T_Horn final : public SingleCatalog {
  public:
    std::vector<Ref<GameObject>> Horns;
    void SetHorn(std::int32_t id, bool state) { set_single(Horns, id, state); }
    void show_item(int n) override { SetHorn(n, true); }
    ItemType kind() const override { return ItemType::Horn; }
    static void reflect(TypeBuilder<T_Horn>& t);
};

class T_Guard final : public SingleCatalog {
  public:
    std::vector<Ref<GameObject>> Guards;
    void SetGuard(std::int32_t id, bool state) { set_single(Guards, id, state); }
    void show_item(int n) override { SetGuard(n, true); }
    ItemType kind() const override { return ItemType::Guard; }
    static void reflect(TypeBuilder<T_Guard>& t);
};

class T_Roof final : public SingleCatalog {
  public:
    std::vector<Ref<GameObject>> Roofs;
    void SetRoof(std::int32_t id, bool state) { set_single(Roofs, id, state); }
    void show_item(int n) override { SetRoof(n, true); }
    ItemType kind() const override { return ItemType::Roof; }
    static void reflect(TypeBuilder<T_Roof>& t);
};

class T_Exhaust final : public SingleCatalog {
  public:
    std::vector<Ref<GameObject>> Exhausts;
    void SetExhaust(std::int32_t id, bool state) { set_single(Exhausts, id, state); }
    void show_item(int n) override { SetExhaust(n, true); }
    ItemType kind() const override { return ItemType::Exhaust; }
    static void reflect(TypeBuilder<T_Exhaust>& t);
};

}  // namespace hp
