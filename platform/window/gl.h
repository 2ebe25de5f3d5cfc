#pragma once

// Fixed-function OpenGL 2.1 (Mesa's software renderer runs it everywhere).
#define GL_GLEXT_PROTOTYPES 1
#include <SDL2/SDL_opengl.h>
