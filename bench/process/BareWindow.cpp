// The yardstick for memory: the game's window, with one plain triangle drawn by GL, which
// brings in the driver's shader compiler. It stays until its input
// ends.
#include "engine/platform/desktop/DesktopDisplay.h"
#include "engine/render/gl/GlProgram.h"

#include <iostream>

int main() {
    Engine::DesktopDisplay display("Bare", {540, 960});
    display.graphics()->MakeCurrent();
    const Engine::GlProgram program(
        "void main() { gl_Position = vec4(gl_VertexID & 1, gl_VertexID >> 1, 0, 1); }",
        "out vec4 color; void main() { color = vec4(1); }");
    program.Use();
    for (int frame = 0; frame < 10; ++frame) {
        glClear(GL_COLOR_BUFFER_BIT);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        display.graphics()->Present();
    }
    std::cout << "ready" << std::endl;
    std::cin.get();
}
