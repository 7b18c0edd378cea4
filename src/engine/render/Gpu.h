#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Math.h"

/// Thin owners of OpenGL objects. They need a `Window`, so make them only when drawing.
namespace hop::Gpu {

/// Owns one OpenGL name.
class Handle {
public:
    Handle() = default;
    Handle(unsigned name, void (*release)(unsigned)) : _name(name), _release(release) {}
    Handle(Handle&& other) noexcept { *this = std::move(other); }
    Handle& operator=(Handle&& other) noexcept {
        std::swap(_name, other._name);
        std::swap(_release, other._release);
        return *this;
    }
    ~Handle() {
        if (_name != 0) _release(_name);
    }

    operator unsigned() const { return _name; }

private:
    unsigned _name = 0;
    void (*_release)(unsigned) = nullptr;
};

/// A colour as vertices carry it.
struct Rgba {
    Rgba() = default;
    Rgba(Color color) : R(Byte(color.R)), G(Byte(color.G)), B(Byte(color.B)), A(Byte(color.A)) {}

    static uint8_t Byte(float channel) { return static_cast<uint8_t>(Clamp01(channel) * 255.99f); }

    uint8_t R = 0, G = 0, B = 0, A = 0;
};

inline Vector3 Rgb(Color color) {
    return {color.R, color.G, color.B};
}

class Program {
public:
    /// The sources come without a version line or precision. `defines` goes before both.
    Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines = {});

    void Use() const;
    /// These set a uniform of the program in use. One that it lacks is ignored.
    void Set(const char* name, int value) const;
    void Set(const char* name, float value) const;
    void Set(const char* name, Vector2 value) const;
    void Set(const char* name, Vector3 value) const;
    void Set(const char* name, Vector4 value) const;
    void Set(const char* name, const Matrix4& value) const;

private:
    Handle _program;
};

class Texture {
public:
    /// `Depth` is sampled by comparison.
    enum class Format { Grey, Rgba, Depth };

    /// Smoothly filtered and clamped at its edges. Rows run from the bottom up; `pixels` may be null.
    Texture(int width, int height, Format format, const uint8_t* pixels = nullptr);

    void Update(int x, int y, int width, int height, const uint8_t* pixels);
    /// Makes the smaller copies that keep it calm when seen from afar. Call it again after a change.
    void MakeMipmaps();
    /// The same for a square grey texture of these pixels, worked out here: a software driver is slow to start on it.
    void MakeMipmaps(std::vector<uint8_t> pixels);
    void MakeRepeating();
    void Bind(int unit = 0) const;

    Vector2 Size() const { return _size; }

private:
    friend class Target;

    Handle _texture;
    Vector2 _size;
    Format _format;
};

/// Something to draw into in place of the window.
class Target {
public:
    /// Draws into a colour or a depth texture, and has nothing else.
    explicit Target(const Texture& texture);
    /// Has colour and depth of its own, with so many samples a pixel (0 for one that can be read back).
    explicit Target(Vector2 size, int samples = 4);

    /// Also sets the viewport.
    void Bind() const;
    static void BindWindow(Vector2 size);
    /// Averages its samples into a target, which takes as much of the lower left corner as it holds.
    void ResolveInto(const Target& other) const;

    Vector2 Size() const { return _size; }

private:
    Handle _color;
    Handle _depth;
    Handle _framebuffer;
    Vector2 _size;
};

/// One input of a vertex shader. They take their locations in order, from 0.
struct Attribute {
    /// Bytes arrive as 0..1, signed ones as -1..1.
    enum class Kind { Float, Byte, SignedByte };

    Kind Is;
    int Count;
    size_t Offset;
};

/// Indexed triangles that are sent anew for each frame.
class Geometry {
public:
    Geometry(size_t vertexSize, std::initializer_list<Attribute> attributes);

    void Upload(std::span<const std::byte> vertices, std::span<const uint32_t> indices);
    void Draw(size_t firstIndex, size_t indexCount) const;

private:
    Handle _vertices;
    Handle _indices;
    Handle _layout;
    size_t _vertexRoom = 0;  ///< In bytes, like the next.
    size_t _indexRoom = 0;
};

/// What has been drawn since the frame began. One per run.
struct Counters {
    int DrawCalls = 0;
    int Triangles = 0;
};

/// There is no graphics processor behind the driver.
bool IsSoftware();

}  // namespace hop::Gpu
