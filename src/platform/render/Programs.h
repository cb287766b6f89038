/// The few shader programs that draw everything, each as cheap as its job allows.
#pragma once

#include "platform/geometry/Geometry.h"

#include <array>

namespace platform {

enum class Shading {
    Flat,    ///< the vertex colour
    Picture, ///< the texture as it is
    Tinted,  ///< the texture times the vertex colour
    Blur,    ///< the texture's alpha, smeared along one axis
};

class Programs {
public:
    enum Attribute : unsigned { position, textureCoordinates, color };

    /// A blur reads this many samples on each side of a pixel.
    static constexpr int blurReach = 4;
    /// Its standard deviation, in steps between samples.
    static constexpr double blurDeviation = 1.6;

    /// Compiles the program at its first use. `blurStep` is the distance between samples, in texture coordinates.
    void use(Shading shading, Point blurStep = {});

private:
    std::array<unsigned, 4> programs_{};
};

} // namespace platform
