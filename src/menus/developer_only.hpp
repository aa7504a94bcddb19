#pragma once

#include <string_view>

#include "platform/engine/behaviour.hpp"

namespace hp {

template <class T>
class TypeBuilder;

// Keeps its object (developer shortcuts such as the unlock-all buttons) for
// developer runs only: at set-up it hides the object unless the configuration
// value "devMode" is true (`haulpark play --dev`, or `config devMode true`).
class DeveloperOnly : public Behaviour {
  public:
    static constexpr std::string_view kConfig = "devMode";

    void start() override;

    static void reflect(TypeBuilder<DeveloperOnly>& t);
};

}  // namespace hp
