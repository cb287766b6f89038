/// What a frame costs at 1920x1080: plain GL as the yardstick, then the display list.
#include "platform/Runtime.h"
#include "platform/display/Image.h"
#include "platform/window/Screen.h"
#include "platform/window/Window.h"

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

namespace {

using namespace platform;

constexpr WindowSize frameSize{1920, 1080};
constexpr int spriteSide = 128;
constexpr int atlasColumns = 8;

/// Varied colours under one alpha.
Bitmap pattern(int width, int height, std::uint8_t alpha) {
    Bitmap bitmap(width, height);
    // The modulo keeps each colour below its alpha, as premultiplied pixels require: with alpha
    // 200, byte 30 gives 210 % 200 = 10. An alpha of 0 would divide by zero, so callers must pass
    // at least 1.
    for (std::size_t byte = 0; byte < bitmap.pixels.size(); ++byte)
        bitmap.pixels[byte] = byte % 4 == 3 ? alpha : static_cast<std::uint8_t>(byte * 7 % alpha);
    return bitmap;
}

void useBareProgram() {
    // The vertex shader stretches corners from 0..1 to GL's -1..1, which covers the whole window,
    // and reuses them as texture coordinates. The sampler is never set, so it keeps its initial
    // value and reads texture unit 0.
    const std::pair<GLenum, const char*> shaders[]{
        {GL_VERTEX_SHADER, "attribute vec2 corner; varying vec2 uv;"
                           "void main() { gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0); uv = corner; }"},
        {GL_FRAGMENT_SHADER, "precision highp float; uniform highp sampler2D picture; varying vec2 uv;"
                             "void main() { gl_FragColor = texture2D(picture, uv); }"},
    };
    const GLuint program = glCreateProgram();
    for (const auto& [kind, source] : shaders) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
    }
    // Takes effect only at linking, so it must come before glLinkProgram(). Index 0 is the one
    // that bare() feeds with corners.
    glBindAttribLocation(program, 0, "corner");
    glLinkProgram(program);
    glUseProgram(program);
}

void bare(benchmark::State& timing) {
    // Comes before any GL call, since those need a current context, and lives until the benchmark
    // ends.
    const Window window(frameSize, Window::Mode::OffScreen);
    useBareProgram();
    const Bitmap picture = pattern(frameSize.width, frameSize.height, 200);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, picture.width, picture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 picture.pixels.data());
    // Only level 0 is uploaded, and the default minifying filter would need mipmaps. OpenGL ES 2
    // also requires clamping for sides that are not powers of two, such as 1920 and 1080. Without
    // these settings the texture would sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // GL keeps the pointer and reads the array at each draw, so it must outlive the last frame. In
    // this order the four corners form a strip of two triangles.
    constexpr GLfloat corners[]{0, 0, 1, 0, 0, 1, 1, 1};
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, corners);
    glEnableVertexAttribArray(0);
    glEnable(GL_BLEND);
    // The source factor is GL_ONE because the colours are already multiplied by their alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    const auto drawFrame = [] {
        glClear(GL_COLOR_BUFFER_BIT);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        // Without this the timing could stop once the commands are queued, before the pixels are
        // drawn.
        glFinish();
    };
    drawFrame();
    for (auto _ : timing)
        drawFrame();
}

void sprites(benchmark::State& timing) {
    const auto scratch = std::filesystem::temp_directory_path() / "larkmont-bench";
    // The fixed seed matters because the sprites take their positions from the environment's
    // random numbers.
    Runtime game({.dataDir = scratch, .window = frameSize, .offScreen = true, .seed = 1});
    DisplayObjectContainer& root = game.stage().root();
    // An opaque picture of the whole frame, added first so that it lies beneath the sprites.
    root.addChild(make<Image>(make<Texture>(pattern(frameSize.width, frameSize.height, 255))));

    const auto atlas = make<Texture>(pattern(spriteSide * atlasColumns, spriteSide * atlasColumns, 200));
    std::vector<Ref<Image>> images;
    for (int index = 0; index < timing.range(); ++index) {
        // The 64 cells are used in turn and repeat after that. Sprite 75 takes column 3 and row 9
        // % 8 = 1, so its cell starts at 384, 128. The divisions are done on integers before the
        // result becomes a double.
        const double column = index % atlasColumns;
        const double row = index / atlasColumns % atlasColumns;
        const Rectangle cell{column * spriteSide, row * spriteSide, spriteSide, spriteSide};
        root.addChild(images.emplace_back(make<Image>(make<Texture>(*atlas, cell))));
    }

    const auto drawFrame = [&] {
        // Moving the sprites is part of the frame's cost. Taking a sprite's side off the range
        // keeps it inside the frame while random() stays within 0 to 1: x goes no further than
        // 1792 and y no further than 952.
        for (const auto& image : images)
            image->setPosition(game.environment().random() * (frameSize.width - spriteSide),
                               game.environment().random() * (frameSize.height - spriteSide));
        game.screen().draw();
        glFinish();
    };
    // Drawn once untimed, so that first-use work such as texture uploads stays out of the average.
    drawFrame();
    for (auto _ : timing)
        drawFrame();
    timing.counters["drawCalls"] = game.screen().drawCalls();
}

} // namespace

BENCHMARK(bare)->Name("Frame/bare")->Unit(benchmark::kMillisecond);
BENCHMARK(sprites)->Name("Frame/sprites")->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);
