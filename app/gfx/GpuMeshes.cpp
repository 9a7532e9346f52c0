/*
 * Holds the vertex arrays and buffers behind two ways of drawing. PrimitiveMeshes uploads each
 * shape once and refills only its instance buffer at a draw; ColorTriangles gathers vertices in
 * memory and uploads them all in Draw. Constructors, destructors and draws call OpenGL, so the
 * context must be current for each, destruction included.
 */
#include "app/gfx/GpuMeshes.h"

#include <cstddef>

#include "app/gfx/PrimitiveGeometry.h"

PrimitiveMeshes::PrimitiveMeshes() {
    for (int i = 0; i < static_cast<int>(meshes_.size()); ++i) {
        // The place in meshes_ is the shape's enum value, which the draw calls use to look it up.
        MeshData data = BuildPrimitive(static_cast<PrimitiveShape>(i));
        Mesh& m = meshes_[i];
        glGenVertexArrays(1, &m.vao);
        glBindVertexArray(m.vao);
        glGenBuffers(1, &m.vbo);
        glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
                     data.vertices.data(), GL_STATIC_DRAW);
        glGenBuffers(1, &m.ebo);
        // The vertex array remembers this binding, so the index buffer must be bound while the
        // array is, and is not bound again for drawing.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ebo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(uint32_t)),
                     data.indices.data(), GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                              reinterpret_cast<void*>(offsetof(MeshVertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                              reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
        m.count = static_cast<GLsizei>(data.indices.size());
        // Per instance: the matrix's four columns, the colour, the glow and gloss.
        glGenBuffers(1, &m.instances);
        // An attribute pointer takes the array buffer bound when it is set: slots 0 and 1 keep
        // reading the vertices, those set from here on read the instances.
        glBindBuffer(GL_ARRAY_BUFFER, m.instances);
        // A ShapeInstance is read as six Vector4s in a row: slots 2 to 5 are the matrix, slot 6
        // the colour at byte 64, slot 7 the glow and gloss at byte 80. Reordering its fields means
        // changing these slots and the lit shader's inputs.
        for (GLuint a = 0; a < 6; ++a) {
            glEnableVertexAttribArray(2 + a);
            glVertexAttribPointer(2 + a, 4, GL_FLOAT, GL_FALSE, sizeof(ShapeInstance),
                                  reinterpret_cast<void*>(static_cast<size_t>(a) * sizeof(Vector4)));
            // Steps once per instance instead of once per vertex, so a whole copy shares one
            // matrix and colour.
            glVertexAttribDivisor(2 + a, 1);
        }
    }
    glBindVertexArray(0);
}

PrimitiveMeshes::~PrimitiveMeshes() {
    for (Mesh& m : meshes_) {
        glDeleteBuffers(1, &m.vbo);
        glDeleteBuffers(1, &m.ebo);
        glDeleteBuffers(1, &m.instances);
        glDeleteVertexArrays(1, &m.vao);
    }
}

void PrimitiveMeshes::Draw(PrimitiveShape shape) const {
    const Mesh& m = meshes_[static_cast<size_t>(shape)];
    glBindVertexArray(m.vao);
    glDrawElements(GL_TRIANGLES, m.count, GL_UNSIGNED_INT, nullptr);
}

void PrimitiveMeshes::DrawInstances(PrimitiveShape shape, const ShapeInstance* instances, int count) const {
    if (count <= 0) return;
    const Mesh& m = meshes_[static_cast<size_t>(shape)];
    glBindVertexArray(m.vao);
    glBindBuffer(GL_ARRAY_BUFFER, m.instances);
    // Replaces the buffer's whole contents, so one buffer per shape serves any number of batches
    // in turn, whatever their sizes.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(count * sizeof(ShapeInstance)), instances, GL_STREAM_DRAW);
    glDrawElementsInstanced(GL_TRIANGLES, m.count, GL_UNSIGNED_INT, nullptr, count);
    glBindVertexArray(0);
}

ColorTriangles::ColorTriangles() {
    glGenVertexArrays(1, &vao_);
    glBindVertexArray(vao_);
    glGenBuffers(1, &vbo_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(ColorVertex),
                          reinterpret_cast<void*>(offsetof(ColorVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(ColorVertex),
                          reinterpret_cast<void*>(offsetof(ColorVertex, color)));
    glBindVertexArray(0);
}

ColorTriangles::~ColorTriangles() {
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
}

void ColorTriangles::Triangle(const ColorVertex& a, const ColorVertex& b, const ColorVertex& c) {
    vertices_.insert(vertices_.end(), {a, b, c});
}

void ColorTriangles::Quad(const ColorVertex& a, const ColorVertex& b, const ColorVertex& c,
                          const ColorVertex& d) {
    // The corners must run round the edge in order, since the two triangles share the diagonal
    // from a to c.
    vertices_.insert(vertices_.end(), {a, b, c, a, c, d});
}

// The vertices stay after drawing: without a Clear the next Draw shows them again along with the
// new ones.
void ColorTriangles::Draw() {
    if (vertices_.empty()) return;
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(ColorVertex)),
                 vertices_.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
    glBindVertexArray(0);
}
