#include "video/pictureturn.h"

#include <cstddef>

namespace PictureTurn {

namespace {

// Where the stored pixel of upright row 0, column 0 lies, and how far on the stored pixel lies
// for a step right and for a step down in the upright picture (in pixels of the stored plane,
// whose rows are storedWidth pixels).
struct Walk
{
    std::ptrdiff_t origin;
    std::ptrdiff_t right;
    std::ptrdiff_t down;
};

// For the upright pixel (u, v) of a width x height picture the stored one lies at (x, y):
// Upright (u, v); MirroredSideways (w-1-u, v); MirroredUpsideDown (u, h-1-v); UpsideDown
// (w-1-u, h-1-v); Transposed (v, u); TurnedClockwise (h-1-v, u); TurnedAnticlockwise
// (v, w-1-u); AntiTransposed (h-1-v, w-1-u). The stored rows are width pixels long, or height
// where the sides are swapped.
Walk walkFor(Orientation orientation, std::ptrdiff_t width, std::ptrdiff_t height)
{
    const std::ptrdiff_t row = swapsSides(orientation) ? height : width;
    switch (orientation) {
    case Orientation::Upright:
        return {0, 1, row};
    case Orientation::MirroredSideways:
        return {width - 1, -1, row};
    case Orientation::MirroredUpsideDown:
        return {(height - 1) * row, 1, -row};
    case Orientation::UpsideDown:
        return {(height - 1) * row + width - 1, -1, -row};
    case Orientation::Transposed:
        return {0, row, 1};
    case Orientation::TurnedClockwise:
        return {height - 1, row, -1};
    case Orientation::TurnedAnticlockwise:
        return {(width - 1) * row, -row, 1};
    case Orientation::AntiTransposed:
        return {(width - 1) * row + height - 1, -row, -1};
    }
    return {0, 1, row};
}

template <typename Pixel>
void turnPlane(const quint8 *stored, quint8 *upright, int width, int height, Orientation orientation)
{
    const Walk walk = walkFor(orientation, width, height);
    const auto *from = reinterpret_cast<const Pixel *>(stored);
    auto *to = reinterpret_cast<Pixel *>(upright);
    for (int v = 0; v < height; ++v) {
        const Pixel *pixel = from + walk.origin + v * walk.down;
        Pixel *line = to + static_cast<std::ptrdiff_t>(v) * width;
        for (int u = 0; u < width; ++u, pixel += walk.right)
            line[u] = *pixel;
    }
}

} // namespace

Orientation fromLibvlc(int orientation)
{
    if (orientation < 0 || orientation > static_cast<int>(Orientation::AntiTransposed))
        return Orientation::Upright;
    return static_cast<Orientation>(orientation);
}

bool swapsSides(Orientation orientation)
{
    return static_cast<int>(orientation) >= static_cast<int>(Orientation::Transposed);
}

bool turnUpright(const quint8 *stored, quint8 *upright, int width, int height, Orientation orientation,
                 const QString &chroma)
{
    if (chroma == QLatin1String("RV32")) {
        turnPlane<quint32>(stored, upright, width, height, orientation);
        return true;
    }
    if (chroma != QLatin1String("I420"))
        return false;
    const std::size_t luma = static_cast<std::size_t>(width) * height;
    const std::size_t colour = luma / 4;
    turnPlane<quint8>(stored, upright, width, height, orientation);
    turnPlane<quint8>(stored + luma, upright + luma, width / 2, height / 2, orientation);
    turnPlane<quint8>(stored + luma + colour, upright + luma + colour, width / 2, height / 2, orientation);
    return true;
}

} // namespace PictureTurn
