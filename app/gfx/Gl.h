// OpenGL 3.3 core for the app's drawing files only (never in a public header).
// The functions come straight from libOpenGL (GLVND), which serves the window's
// context and the offscreen EGL context alike.
#pragma once
#define GL_GLEXT_PROTOTYPES 1
#include <GL/glcorearb.h>
