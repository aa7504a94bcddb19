#pragma once

#include <string>

#include "platform/engine/behaviour.hpp"
#include "platform/engine/ref.hpp"

namespace hp {

template <class T>
class TypeBuilder;
class ParkingManager;
class Text;

// Controls of the success and failure panels: next level, ten levels back,
// retry, leave to the main menu, the help panel and the quality levels.
class Success : public Behaviour {
  public:
    Ref<Text> LoadingTXT;
    Ref<ParkingManager> manager;
    std::string garageName = "Garage";

    void start() override;

    void Continue();
    void Continueson();
    void Retry();
    void Exit();
    void giris();
    void ActiveHelper();
    void highs();
    void med();
    void low();

    static void reflect(TypeBuilder<Success>& t);

  private:
    Sequence FindManager();
    void move_levels(int delta);
};

}  // namespace hp
