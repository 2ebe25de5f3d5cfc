/*
 * Sends the gathered vertices to OpenGL as client arrays, read straight from the vector, then
 * empties it.
 */
#include "platform/window/draw_batch.h"

#include <cstddef>

#include "platform/window/gl.h"

namespace platform {

void DrawBatch::Flush(bool textured) {
    if (vertices_.empty()) return;
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    // Each pointer names a field of the first vertex; stride leads to the same field in the next.
    glVertexPointer(3, GL_FLOAT, stride, &vertices_[0].x);
    glColorPointer(4, GL_UNSIGNED_BYTE, stride, &vertices_[0].r);
    if (textured) {
        glEnableClientState(GL_TEXTURE_COORD_ARRAY);
        glTexCoordPointer(2, GL_FLOAT, stride, &vertices_[0].u);
    }
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
    if (textured) glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glDisableClientState(GL_COLOR_ARRAY);
    glDisableClientState(GL_VERTEX_ARRAY);
    // glDrawArrays has read the client memory by the time it returns, so the vertices can go.
    vertices_.clear();
}

}  // namespace platform
