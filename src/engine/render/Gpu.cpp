/*
 * Wraps OpenGL ES objects in handles that know how to delete them: shader programs, textures,
 * render targets and vertex buffers. Everything works on the context's current bindings, so most
 * methods bind their own object first and leave it bound. Targets are drawn into after Bind and,
 * if multisampled, copied out with ResolveInto. Geometry is refilled by Upload, and its Draw also
 * counts calls and triangles for the run.
 */
#include "engine/render/Gpu.h"

#include <array>
#include <string>

#include <GLES3/gl3.h>

#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/base/Text.h"

namespace hop::Gpu {
namespace {

// OpenGL makes and deletes these names in arrays, while a handle deletes a single one. As template
// parameters the functions need no capture, so the lambda stays a plain function.
template <void (*Generate)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
Handle Make() {
    GLuint name = 0;
    Generate(1, &name);
    return {name, [](unsigned doomed) { Delete(1, &doomed); }};
}

Handle Compile(GLenum stage, std::string_view defines, std::string_view source) {
    // The version has to be the first line of a shader, so `source` must not bring its own. The
    // defines come before the source, which can therefore test them.
    const std::string text = Format("#version 300 es\n{}\nprecision highp float;\n{}", defines, source);
    const char* start = text.c_str();
    Handle shader(glCreateShader(stage), glDeleteShader);
    glShaderSource(shader, 1, &start, nullptr);
    glCompileShader(shader);

    GLint isCompiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    if (!isCompiled) {
        std::array<char, 2048> complaint{};
        glGetShaderInfoLog(shader, complaint.size(), nullptr, complaint.data());
        Log::Fatal(Format("A shader does not compile: {}", complaint.data()));
    }
    return shader;
}

// Attaches to the framebuffer bound at the moment, so the target has to be bound before. With 0
// samples the storage is an ordinary one.
Handle MakeStorage(GLenum attachment, GLenum format, glm::ivec2 size, int samples) {
    Handle storage = Make<glGenRenderbuffers, glDeleteRenderbuffers>();
    glBindRenderbuffer(GL_RENDERBUFFER, storage);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, storage);
    return storage;
}

/// A graphics processor may still be reading the old bytes, and is best given a new buffer of the same size. A software
/// driver is done with them, and would only spend time on clearing one.
void Refill(GLenum buffer, std::span<const std::byte> bytes, size_t& room) {
    const bool isTooSmall = bytes.size() > room;
    // Half as much again keeps growing scenes from reallocating at every upload: 1000 bytes for a
    // room of 800 make it 1500.
    if (isTooSmall) room = bytes.size() * 3 / 2;
    // Passing no data gives the buffer fresh, undefined contents. Only the first part is filled
    // below, so nothing may draw beyond the bytes of the last upload.
    if (isTooSmall || !IsSoftware()) glBufferData(buffer, static_cast<GLsizeiptr>(room), nullptr, GL_STREAM_DRAW);
    glBufferSubData(buffer, 0, std::ssize(bytes), bytes.data());
}

void BindFramebuffer(GLuint framebuffer, glm::ivec2 size) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // The viewport does not belong to the framebuffer, so each change of target has to set it
    // again.
    glViewport(0, 0, size.x, size.y);
}

}  // namespace

Program::Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines)
    : _program(glCreateProgram(), glDeleteProgram) {
    // The shader's handle ends with the statement, but OpenGL keeps an attached shader until its
    // program is deleted.
    glAttachShader(_program, Compile(GL_VERTEX_SHADER, defines, vertexSource));
    glAttachShader(_program, Compile(GL_FRAGMENT_SHADER, defines, fragmentSource));
    glLinkProgram(_program);

    GLint isLinked = 0;
    glGetProgramiv(_program, GL_LINK_STATUS, &isLinked);
    if (!isLinked) Log::Fatal("A shader program does not link");
}

void Program::Use() const {
    glUseProgram(_program);
}

// Like the other overloads, this sets a value in the program in use, so Use has to come first. A
// name that the linked program lacks has location -1, which OpenGL ignores.
void Program::Set(const char* name, int value) const {
    glUniform1i(glGetUniformLocation(_program, name), value);
}

void Program::Set(const char* name, float value) const {
    glUniform1f(glGetUniformLocation(_program, name), value);
}

void Program::Set(const char* name, Vector2 value) const {
    glUniform2f(glGetUniformLocation(_program, name), value.x, value.y);
}

void Program::Set(const char* name, Vector3 value) const {
    glUniform3f(glGetUniformLocation(_program, name), value.x, value.y, value.z);
}

void Program::Set(const char* name, Vector4 value) const {
    glUniform4f(glGetUniformLocation(_program, name), value.x, value.y, value.z, value.w);
}

void Program::Set(const char* name, const Matrix4& value) const {
    // The matrix is stored column by column, as OpenGL expects, so it is not transposed.
    glUniformMatrix4fv(glGetUniformLocation(_program, name), 1, GL_FALSE, &value[0].x);
}

Texture::Texture(int width, int height, Format format, const uint8_t* pixels)
    : _texture(Make<glGenTextures, glDeleteTextures>()), _size(width, height), _format(format) {
    Bind();
    // Rows are taken to start at multiples of 4 bytes unless told otherwise, which would skew a
    // grey picture whose width is not one. The setting is global, and Update relies on it too.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const auto define = [&](GLint stored, GLenum given, GLenum type) {
        glTexImage2D(GL_TEXTURE_2D, 0, stored, width, height, 0, given, type, pixels);
    };
    switch (format) {
        case Format::Grey: define(GL_R8, GL_RED, GL_UNSIGNED_BYTE); break;
        case Format::Rgba: define(GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE); break;
        case Format::Depth:
            define(GL_DEPTH_COMPONENT16, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT);
            // Sampling then returns the result of comparing with a reference depth, as a shadow
            // sampler in the shader needs.
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
            break;
    }
    // The default filter expects mipmaps, and without them the texture would count as incomplete.
    // MakeMipmaps changes it later.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void Texture::Update(int x, int y, int width, int height, const uint8_t* pixels) {
    Bind();
    const GLenum given = _format == Format::Grey ? GL_RED : GL_RGBA;
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, given, GL_UNSIGNED_BYTE, pixels);
}

void Texture::MakeMipmaps() {
    Bind();
    glGenerateMipmap(GL_TEXTURE_2D);
    // Blends four texels within the nearest level but not between two levels, which takes fewer
    // reads.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
}

// Takes the full picture of a grey, square texture whose side is a power of two, and uses its copy
// as working space. Each level is averaged from the one before in the same array. That works
// because a texel's sources never lie before the place it is written to.
void Texture::MakeMipmaps(std::vector<uint8_t> pixels) {
    Bind();
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    for (int level = 1, side = ToInt(_size.x) / 2; side > 0; ++level, side /= 2) {
        for (int i = 0; i < side * side; ++i) {
            // The two rows of the larger level, whose width is twice `side`. For a side of 4,
            // texel 5 is column 1 of row 1 and averages 18, 19, 26 and 27 of the level 8 wide.
            const int below = i / side * side * 4 + i % side * 2;
            const int above = below + side * 2;
            // The 2 rounds to the nearest value: 10, 11, 11 and 11 give 45 / 4 = 11 instead of 10.
            pixels[i] = (pixels[below] + pixels[below + 1] + pixels[above] + pixels[above + 1] + 2) / 4;
        }
        glTexImage2D(GL_TEXTURE_2D, level, GL_R8, side, side, 0, GL_RED, GL_UNSIGNED_BYTE, pixels.data());
    }
}

void Texture::MakeRepeating() {
    Bind();
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
}

void Texture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, _texture);
}

Target::Target(const Texture& texture)
    : _framebuffer(Make<glGenFramebuffers, glDeleteFramebuffers>()), _size(texture.Size()) {
    Bind();
    // A depth texture leaves the target without colour, and any other leaves it without depth.
    const GLenum attachment = texture._format == Texture::Format::Depth ? GL_DEPTH_ATTACHMENT : GL_COLOR_ATTACHMENT0;
    glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, texture._texture, 0);
}

Target::Target(Vector2 size, int samples) : _framebuffer(Make<glGenFramebuffers, glDeleteFramebuffers>()), _size(size) {
    // MakeStorage attaches to whatever is bound, so this comes first.
    Bind();
    _color = MakeStorage(GL_COLOR_ATTACHMENT0, GL_RGBA8, size, samples);
    _depth = MakeStorage(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size, samples);
}

void Target::Bind() const {
    BindFramebuffer(_framebuffer, _size);
}

// Framebuffer 0 is the window's own, which has no Target to keep its size, so the caller passes
// it.
void Target::BindWindow(Vector2 size) {
    BindFramebuffer(0, size);
}

void Target::ResolveInto(const Target& other) const {
    // A multisampled source cannot be scaled while it is resolved, so one rectangle serves for
    // both sides. Afterwards the two targets stay bound for reading and drawing, until the next
    // Bind replaces both.
    const glm::ivec2 size = other._size;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, other._framebuffer);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Geometry::Geometry(size_t vertexSize, std::initializer_list<Attribute> attributes)
    : _vertices(Make<glGenBuffers, glDeleteBuffers>()),
      _indices(Make<glGenBuffers, glDeleteBuffers>()),
      _layout(Make<glGenVertexArrays, glDeleteVertexArrays>()) {
    // In the order of Attribute::Kind, whose value is the index.
    constexpr std::array<GLenum, 3> kTypes{GL_FLOAT, GL_UNSIGNED_BYTE, GL_BYTE};
    // The layout records the index buffer and the attributes, so it must be bound before them.
    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
    GLuint location = 0;
    for (const Attribute& attribute : attributes) {
        glEnableVertexAttribArray(location);
        // Bytes are normalized, so an unsigned 255 reaches the shader as 1. Locations count up in
        // the order of the list, which the shaders must follow.
        glVertexAttribPointer(location++, attribute.Count, kTypes[static_cast<size_t>(attribute.Is)],
                              attribute.Is != Attribute::Kind::Float, static_cast<GLsizei>(vertexSize),
                              reinterpret_cast<const void*>(attribute.Offset));
    }
}

void Geometry::Upload(std::span<const std::byte> vertices, std::span<const uint32_t> indices) {
    glBindVertexArray(_layout);
    // The layout brings back its index buffer but not the binding for vertices, so that one is
    // bound by hand.
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    Refill(GL_ARRAY_BUFFER, vertices, _vertexRoom);
    Refill(GL_ELEMENT_ARRAY_BUFFER, std::as_bytes(indices), _indexRoom);
}

void Geometry::Draw(size_t firstIndex, size_t indexCount) const {
    if (indexCount == 0) return;
    glBindVertexArray(_layout);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(firstIndex * sizeof(uint32_t)));
    ++PerRun<Counters>().DrawCalls;
    PerRun<Counters>().Triangles += static_cast<int>(indexCount / 3);
}

bool IsSoftware() {
    // Asks the driver, so a context must be current. Only Mesa's llvmpipe counts as software here.
    return std::string_view(reinterpret_cast<const char*>(glGetString(GL_RENDERER))).starts_with("llvmpipe");
}

}  // namespace hop::Gpu
