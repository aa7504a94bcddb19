#pragma once

#include "traffic/standard_semaphore_system.hpp"

namespace hp {

// Two-way controller that lights each way's turn arrow together with its
// green: a car-with-arrow flow for each way, then a pedestrian flow.
class TogetherArrowSemaphoreSystem : public StandardSemaphoreSystem {
  public:
    void SetFlow() override;
    void Flick() override;
    void EndFlick() override;
    // Green and arrow together for greenTime, then both blink in step.
    Sequence Green() override;
};

}  // namespace hp
