// The yardstick for memory: the game's window, cleared by GL, and nothing else. It stays until its input
// ends.
#include "engine/platform/desktop/DesktopDisplay.h"

#include <GLES3/gl3.h>

#include <iostream>

int main() {
    Engine::DesktopDisplay display("Bare", {540, 960});
    display.graphics()->MakeCurrent();
    for (int frame = 0; frame < 10; ++frame) {
        glClear(GL_COLOR_BUFFER_BIT);
        display.graphics()->Present();
    }
    std::cout << "ready" << std::endl;
    std::cin.get();
}
