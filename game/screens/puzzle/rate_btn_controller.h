#pragma once
// Labels the rate-for-bonus offer of the next-level panel with the number of bonus stars.
#include "engine/component.h"

namespace quorp {

class Game;
class LoadXml;

class RateBtnController : public Component {
  public:
    static void Describe(Describer<RateBtnController>& d);

    Game* Data = nullptr;
    Element* info = nullptr;           // the offer's sentence
    Element* NbStarsTogive = nullptr;  // "+" and the number of bonus stars
    LoadXml* readXml = nullptr;

    void Start() override;
};

}  // namespace quorp
