#pragma once

#include <QString>
#include <QtGlobal>

class VLCBackend;

// Where a file's pictures begin after its sound: a camera or a cut may start the picture well
// after the sound, and a player shows no picture until then. Decodes the first moments of the
// file (sound and pictures, small) and compares their stamps; 0 for a file without sound or
// whose pictures begin first. At most a few hundred milliseconds, up to timeoutMs.
namespace PictureOffset {

qint64 measureUs(VLCBackend *backend, const QString &location, double fps, int timeoutMs = 3000);

} // namespace PictureOffset
