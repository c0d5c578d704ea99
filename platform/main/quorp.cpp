// quorp: the game, in a window or on the headless backend (--headless --script FILE).
#include "platform/launch/game_app.h"
#include "platform/launch/run_quorp.h"

int main(int argc, char** argv) {
    return quorp::RunQuorp(argc, argv, quorp::GameApp());
}
