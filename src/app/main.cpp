// Quillmoor: takes no options; finds its resources next to the program.
#include "app/Game.h"

int main() {
    return qm::app::run();
}
