/*
 * Turns GLSL text into linked programs, one for each pair of shader and feature bits that is asked
 * for. `Shaders` loads the text up front; its `use` joins the defines, the common text and the
 * shader's own, and keeps the resulting `Program` for later calls. `Program` compiles that one
 * text twice, as vertex and as fragment stage.
 */
#include "engine/render/gl/shaders.h"

#include "engine/platform/files.h"

#include <algorithm>
#include <fmt/format.h>

namespace engine::gl {
namespace {

constexpr EnumArray<Shader, std::string_view> Names{
    {"surface", "caster", "sky", "sprite", "overlay", "blur", "occlusion", "finish", "depth"}};
// The index is the bit's number in `feature`: features 17, bits 0 and 4, defines TEXTURED and
// SHADOWED.
constexpr std::array FeatureNames{"TEXTURED", "CUTOUT", "BUMPED",  "GLOSSY",  "SHADOWED",
                                  "SOFT",     "GRADED", "BLURRED", "OCCLUDED"};
// The index is the value of `Unit`, so the two must keep the same order.
constexpr std::array UnitNames{"uPicture", "uSecond", "uThird", "uShadowMap"};

std::string readShader(std::string_view name) {
    return readDataFile(fmt::format("shaders/{}.glsl", name));
}

/// Returns the first line of the compiler's complaint, if it has one.
std::string attachStage(GLuint program, GLenum kind, const char* heading, const std::string& source) {
    const GLuint stage = glCreateShader(kind);
    // GLSL wants the version ahead of all other text, so it goes before the heading.
    const std::array texts{"#version 300 es\n", heading, source.c_str()};
    glShaderSource(stage, texts.size(), texts.data(), nullptr);
    glCompileShader(stage);
    std::array<char, 256> log{};
    glGetShaderInfoLog(stage, log.size(), nullptr, log.data());
    glAttachShader(program, stage);
    // This only marks the shader, which lives on while attached, until `detachStages` lets it go.
    glDeleteShader(stage);
    const std::string complaint = log.data();
    return complaint.substr(0, complaint.find('\n'));
}

/// Once linked, they only take up room.
void detachStages(GLuint program) {
    std::array<GLuint, 2> stages{};
    glGetAttachedShaders(program, stages.size(), nullptr, stages.data());
    for (const GLuint stage : stages) glDetachShader(program, stage);
}

} // namespace

void bindTexture(Unit unit, GLuint texture) {
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(GL_TEXTURE_2D, texture);
}

Program::Program(std::string_view name, const std::string& source) : name_(glCreateProgram()) {
    std::string complaint = attachStage(name_, GL_VERTEX_SHADER, "#define VERTEX\n", source);
    complaint += attachStage(name_, GL_FRAGMENT_SHADER, "#define FRAGMENT\n", source);
    glLinkProgram(name_);
    detachStages(name_);
    GLint linked = GL_FALSE;
    glGetProgramiv(name_, GL_LINK_STATUS, &linked);
    // A stage that failed to compile fails the link too, so one check serves both. The destructor
    // does not run when a constructor throws, hence the delete here.
    if (!linked) {
        glDeleteProgram(name_);
        throw SetupError(fmt::format("The shader \"{}\" was refused ({}): update the graphics driver, or "
                                     "install the game again.",
                                     name, complaint));
    }
    use();
    for (int unit = 0; unit < std::ssize(UnitNames); ++unit)
        glUniform1i(glGetUniformLocation(name_, UnitNames[unit]), unit);
}

void Program::set(std::string_view uniform, Vec4 value) {
    // The map keeps the view and not the characters, hence the literal. A uniform that the program
    // lacks gets -1, which is kept as well and which GL ignores.
    const auto [entry, isNew] = locations_.try_emplace(uniform);
    if (isNew) entry->second = glGetUniformLocation(name_, uniform.data());
    glUniform4f(entry->second, value.x, value.y, value.z, value.w);
}

Shaders::Shaders() : common_(readShader("common")) {
    std::ranges::transform(Names, sources_.begin(), readShader);
    // The first picture needs this one anyway, and a driver that refuses it is found out at the start.
    use(Shader::Overlay);
}

Program& Shaders::use(Shader shader, unsigned features) {
    auto found = programs_.find({shader, features});
    if (found == programs_.end()) {
        std::string source;
        for (std::size_t bit = 0; bit < FeatureNames.size(); ++bit)
            if (features >> bit & 1) source += fmt::format("#define {}\n", FeatureNames[bit]);
        // Restarts the count, so that complaints give lines of the shader's own file.
        source += common_ + "#line 1\n" + sources_[shader];
        // If the constructor throws, nothing is added. Map nodes do not move, so references
        // returned earlier stay valid.
        found = programs_.try_emplace({shader, features}, Names[shader], source).first;
        compiled_ = true;
    }
    found->second.use();
    return found->second;
}

void Shaders::releaseCompiler() {
    if (std::exchange(compiled_, false)) glReleaseShaderCompiler();
}

} // namespace engine::gl
