// quorp-sample: the sample app on either backend (--headless --script FILE, or a window).
#include "platform/launch/run_quorp.h"
#include "tests/sample/sample_app.h"

int main(int argc, char** argv) {
    return quorp::RunQuorp(argc, argv, quorp::sample::SampleApp());
}
