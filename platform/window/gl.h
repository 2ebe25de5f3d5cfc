#pragma once

// Fixed-function OpenGL 2.1 (Mesa's software renderer runs it everywhere).
#define GL_GLEXT_PROTOTYPES 1
#include <SDL2/SDL_opengl.h>

// Pixel coordinates with the origin at the bottom left over the whole window,
// no depth test, blended: the state the screen overlays draw in.
inline void BeginScreenOverlay(int width, int height) {
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, width, 0, height, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}
