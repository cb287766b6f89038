/*
 * Builds the GL programs from one vertex shader and a fragment body for each kind of shading.
 * `use` links a program when it is first wanted, keeps it by its shading, and makes it current for
 * the draw call that follows. Attribute slots are the same in all of them, so the caller's vertex
 * setup does not depend on the program.
 */
#include "platform/render/Programs.h"

#include "base/Error.h"

#include <GLES2/gl2.h>

namespace platform {
namespace {

// The tint must be declared before the coordinates: Mesa 22's fast software path takes the first varying for it.
constexpr const char* vertexShader = R"(
    attribute vec2 position;
    attribute vec2 textureCoordinates;
    attribute vec4 color;
    varying vec4 tint;
    varying vec2 uv;
    void main() {
        gl_Position = vec4(position, 0.0, 1.0);
        uv = textureCoordinates;
        tint = color;
    })";

// Medium precision cannot address every texel of a large atlas.
constexpr const char* fragmentHeader = R"(
    precision highp float;
    uniform highp sampler2D picture;
    varying vec4 tint;
    varying vec2 uv;)";

constexpr std::array fragmentBodies{
    "void main() { gl_FragColor = tint; }",
    "void main() { gl_FragColor = texture2D(picture, uv); }",
    "void main() { gl_FragColor = texture2D(picture, uv) * tint; }",
    R"(
    uniform vec2 blurStep;
    float pairAt(float steps) {
        return texture2D(picture, uv - blurStep * steps).a + texture2D(picture, uv + blurStep * steps).a;
    }
    void main() {
        gl_FragColor = vec4(0.2504 * texture2D(picture, uv).a + 0.2060 * pairAt(1.0) + 0.1146 * pairAt(2.0) +
                            0.0432 * pairAt(3.0) + 0.0110 * pairAt(4.0));
    })",
};

void attachShader(GLuint program, GLenum kind, std::initializer_list<const char*> sources) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, static_cast<GLsizei>(sources.size()), sources.begin(), nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // GL keeps an attached shader until its program goes, so this only gives up our own hold on
    // it.
    glDeleteShader(shader);
}

GLuint link(const char* fragmentBody) {
    const GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER, {vertexShader});
    attachShader(program, GL_FRAGMENT_SHADER, {fragmentHeader, fragmentBody});
    // Slots take effect at linking, so they have to be bound before it.
    glBindAttribLocation(program, Programs::position, "position");
    glBindAttribLocation(program, Programs::textureCoordinates, "textureCoordinates");
    glBindAttribLocation(program, Programs::color, "color");
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    // A shader that failed to compile makes the link fail too, so this one test covers both steps.
    if (!linked) {
        std::array<char, 512> reason{};
        glGetProgramInfoLog(program, reason.size(), nullptr, reason.data());
        throw Error("Cannot build a shader program: {}", reason.data());
    }
    // The `picture` sampler keeps its initial value of zero, so textures have to be bound to unit
    // 0.
    return program;
}

} // namespace

void Programs::use(Shading shading, Point blurStep) {
    const auto index = static_cast<std::size_t>(shading);
    auto& program = programs_[index];
    // Zero marks a program that is not built yet. When `link` throws, the zero stays and the next
    // use tries again.
    if (!program)
        program = link(fragmentBodies[index]);
    glUseProgram(program);
    // A uniform is set on the current program, so this has to follow `glUseProgram`. The step
    // differs between the passes of a glow and is sent each time.
    if (shading == Shading::Blur) {
        glUniform2f(glGetUniformLocation(program, "blurStep"), static_cast<float>(blurStep.x),
                    static_cast<float>(blurStep.y));
    }
}

} // namespace platform
