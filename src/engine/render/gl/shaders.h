#pragma once

#include "engine/base/refs.h"
#include "engine/render/gl/objects.h"

#include <map>
#include <string>

namespace engine::gl {

/// Each is a file of data/shaders that holds both stages.
enum class Shader { Surface, Caster, Sky, Sprite, Overlay, Blur, Occlusion, Finish, Depth, Count };

/// The optional parts of shaders, a bit each. A shader finds the name defined in capitals.
namespace feature {
enum : unsigned {
    Textured = 1 << 0,
    Cutout = 1 << 1,
    Bumped = 1 << 2,
    Glossy = 1 << 3,
    Shadowed = 1 << 4,
    Soft = 1 << 5,
    Graded = 1 << 6,
    Blurred = 1 << 7,
    Occluded = 1 << 8,
};
} // namespace feature

/// Where shaders find their textures: `uPicture`, `uSecond` and `uThird`, and `uShadowMap`.
enum class Unit { Picture, Second, Third, ShadowMap };

void bindTexture(Unit unit, GLuint texture);

/// One variant of a shader, ready to run.
class Program {
public:
    /// Throws `SetupError` if the driver refuses it.
    Program(std::string_view name, const std::string& source);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program() { glDeleteProgram(name_); }

    void use() const { glUseProgram(name_); }
    /// The program must be in use, and `uniform` must be a literal.
    void set(std::string_view uniform, Vec4 value);

private:
    GLuint name_;
    std::map<std::string_view, GLint> locations_;
};

/// Reads every shader at once, and compiles each variant when it is first used.
class Shaders {
public:
    Shaders();

    Program& use(Shader shader, unsigned features = 0);
    /// Lets the driver free its compiler, if that has been at work.
    void releaseCompiler();

private:
    std::string common_;
    EnumArray<Shader, std::string> sources_;
    std::map<std::pair<Shader, unsigned>, Program> programs_;
    bool compiled_ = false;
};

} // namespace engine::gl
