#pragma once

#include <optional>

#include "platform/engine/event.hpp"
#include "platform/engine/service.hpp"

namespace hp {

// How the player drives on this device, as the front end reports it: with
// keys (or a pad), or by touching the on-screen controls. A report takes
// effect before the next frame, and `changed` is told when the scheme moves.
// Nothing reports one in a headless run, so there every scene keeps the
// scheme it states.
class ControlScheme final : public Service {
  public:
    enum class Device { Keys, Touch };

    // The scheme in force; none until the front end reports one.
    std::optional<Device> device() const { return device_; }
    // The front end's report; a repeat of the scheme in force changes nothing.
    void report(Device d) { pending_ = d; }

    Event<Device> changed;

    void frame_begin() override;

  private:
    std::optional<Device> device_, pending_;
};

}  // namespace hp
