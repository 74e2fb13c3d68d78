#pragma once

#include <QString>
#include <QtGlobal>

// Turning decoded pictures upright. A camera held sideways, or a phone, stores its pictures as
// they left the sensor and tags the file with how to show them; a copy of the video has to carry
// them upright, as players show them.
namespace PictureTurn {

// How the stored pictures lie against upright, in libvlc's numbering (libvlc_video_orient_t, the
// eight orientations of photographs): the stored picture is the upright one turned or mirrored
// as named.
enum class Orientation {
    Upright = 0,
    MirroredSideways = 1,   // left and right swapped
    MirroredUpsideDown = 2, // top and bottom swapped
    UpsideDown = 3,         // turned half round
    Transposed = 4,         // mirrored along the diagonal from the top left corner
    TurnedClockwise = 5,    // a quarter turn clockwise
    TurnedAnticlockwise = 6,
    AntiTransposed = 7,     // mirrored along the diagonal from the top right corner
};

// The orientation libvlc reports (a libvlc_video_orient_t); an unknown value counts as upright.
Orientation fromLibvlc(int orientation);
// Whether the stored picture is as wide as the upright one is high (a quarter turn or a transpose).
bool swapsSides(Orientation orientation);

// Writes the upright picture of width x height pixels to upright from stored, the picture as the
// file stores it (height x width pixels where the sides are swapped, else width x height), both
// packed without padding. chroma is "I420" (three planes, the colour ones half as wide and high;
// width and height even) or "RV32" (four bytes a pixel). False, writing nothing, for another
// chroma.
bool turnUpright(const quint8 *stored, quint8 *upright, int width, int height, Orientation orientation,
                 const QString &chroma);

} // namespace PictureTurn
