#pragma once

#include "platform/engine/behaviour.hpp"
#include "platform/engine/ref.hpp"

namespace hp {

template <class T>
class TypeBuilder;
class InputField;
class Text;

// Licence-plate text and garage name: free text typed by the player, stored
// exactly as typed (any length and characters) and flushed at once, and shown
// every frame wherever it is displayed.

// The plate's input field: saves "username".
class plakasistem : public Behaviour {
  public:
    Ref<InputField> yazi;

    void SaveUsername();

    static void reflect(TypeBuilder<plakasistem>& t);
};

// The truck's plate: shows "username" every frame.
class plakacek : public Behaviour {
  public:
    Ref<Text> plaka;

    void update() override;

    static void reflect(TypeBuilder<plakacek>& t);
};

// The garage name: saves "profiladi" from its input field and shows it every
// frame on its 3D text and its label.
class garajad : public Behaviour {
  public:
    Ref<InputField> yazi;
    Ref<Text> plaka;
    Ref<Text> asd;

    void update() override;
    void SaveUsername();

    static void reflect(TypeBuilder<garajad>& t);
};

}  // namespace hp
