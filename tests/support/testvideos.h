#pragma once

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QTest>

class QImage;

// Small videos made at test time with ffmpeg's generated test pictures (lavfi), so the video
// tests play real files without shipping any. Each function writes into folder and returns the
// path; a file ffmpeg cannot make fails the running test (the result is then empty).
namespace TestVideos {

// The usual inspection format: 720 x 576, 25 fps MPEG-2 in an MPEG program stream, 4.5 s.
QString pal(const QString &folder, const QString &name = QStringLiteral("pal.mpg"));
// Another size and rate: 352 x 288 at 30 fps, MPEG-4 in AVI, 3 s (or the given length).
QString cif30(const QString &folder);
QString cif30(const QString &folder, const QString &name, double seconds);
// A rate that is no whole number: 352 x 240 at 29.97 (30000/1001) fps, MPEG-4 in AVI, 3 s.
QString ntsc(const QString &folder);
// A short program stream like pal(), of the given length.
QString shortPal(const QString &folder, const QString &name, double seconds);
// A PAL program stream like pal() whose every frame shows its own number, counted from 0, as ten
// stripes side by side, each full white for a set bit and black for a clear one (the lowest bit on
// the left), so that the number survives heavy compression. extraArguments go to ffmpeg before
// the output (for example "-aspect 16:9").
QString numbered(const QString &folder, const QString &name, double seconds,
                 const QStringList &extraArguments = QStringList());
// A numbered() program stream with MP2 sound that beeps for 60 ms at each whole second of the
// file's clock, its pitch naming the second (see beepPitch()), silent between the beeps.
QString beeping(const QString &folder, const QString &name, double seconds);
// The pitch in Hz of the beep at second s of a beeping() video, 250 Hz apart from one second to
// the next.
double beepPitch(int second);
// The second a beep of that pitch belongs to (the nearest).
int beepSecond(double hz);

// A kind of video as cameras and recorders write them, its frames numbered like numbered()'s.
struct SourceKind
{
    QString name;     // short, in English: a row name for data-driven tests
    QString fileName; // with the container's usual suffix
    double rate = 25; // nominal frames per second
    int width = 720;
    int height = 576;
    // The length of the video as recorded, when numberedSource() is given none; a kind cut out
    // of a longer recording keeps only part of it.
    double seconds = 3;
    double videoDelay = 0; // seconds from the start of the audio to the first picture
    // Where ffmpeg's clock puts the first picture beyond videoDelay, where its codec and container
    // put it later than its frame's time (0: within 50 ms of it).
    double firstPictureAt = 0;
    // What ffprobe calls the video codec, the audio codec (empty: no audio) and the container.
    QString videoCodec;
    QString audioCodec;
    QString container;
    bool interlaced = false; // top field first
    bool bFrames = false;
    // The first half of the frames 1/25 s apart, the rest 2/25 s (the nominal rate is the first).
    bool variableRate = false;
    // A key picture only every 10 s, and a clock that does not start at 0.
    bool longKeyframeGap = false;
    // The tail of a longer recording from about 40 % of its bytes on: it starts inside a group of
    // pictures, without a key picture and without the tables that describe the stream.
    bool cutFromLonger = false;
    // Stored a quarter turn sideways, with the tag that tells a player to turn it upright: the
    // numbers read right only when the picture is turned as the tag says.
    bool rotated = false;
    // testsrc2's moving picture with the numbers in a band across its middle (where
    // pictureNumber() reads them): content that keeps an encoder busy, as a camera's does.
    bool busyContent = false;
    // Two recordings of half the length each, their bytes one after the other, the clock of the
    // second starting anew: as recorders that split and join files make them.
    bool gluedFromTwo = false;
    // Cut out of a recording from this time on by copying its streams, as `-ss t -c copy` cuts:
    // the file keeps the pictures from the key picture before, and an edit list hides them. The
    // recording is seconds long, the cut that much shorter.
    double editListCutSeconds = 0;
    // Written as a recorder writes it, with no index and no counts in its header, and ended at
    // the start of a chunk at about 70 % of its bytes, as a recording a power cut ends.
    bool withoutIndex = false;
    QStringList encoding; // ffmpeg's output options: codecs and container

    // The picture's size as the file stores it (width and height are its size as shown).
    int storedWidth() const { return rotated ? height : width; }
    int storedHeight() const { return rotated ? width : height; }
};

// Every kind, one entry each.
QList<SourceKind> sourceKinds();
// A numbered video of that kind, seconds long as recorded (negative: the kind's default length).
// Decoding gives 0, 1, 2, ... for every kind but the cut ones: ffmpeg reports errors for the
// pictures before the first key picture of the one cut from a longer stream and gives the frames
// from that one on, numbered as in the whole recording (250, 251, ... with the default length,
// the first about 0.44 s into the file); the one cut with an edit list begins with the first
// frame due at or after its cut, and the one without an index ends where it was cut off.
QString numberedSource(const QString &folder, const SourceKind &kind, double seconds = -1);
// Test rows with the columns "kind" and "seconds" (for numberedSource()): every kind at its
// default length, then the first kind half a second and a single picture long.
void addKindAndLengthRows();

// The numbers of every frame of a numbered() video or of a copy of it, as ffmpeg decodes them,
// each frame once and none added, whatever the timestamps say; -1 for a frame whose stripes are
// neither black nor white. errors gets what ffmpeg reported (empty when the file decoded without
// a fault).
QList<int> frameNumbers(const QString &path, QString *errors = nullptr);
// The presentation time of every video frame ffmpeg decodes from the file, in seconds from the
// start of the file (the earliest of its streams), in the order and number of frameNumbers(). A
// frame without a timestamp is taken to follow its predecessor at the same distance as that one
// followed its own (a first frame without one: at the start, a second: 1/25 s after the first).
// A clock that starts anew (a time more than half a second before the one of the frame before)
// counts on: the frame follows its predecessor in the same way, and so do the frames after it.
QList<double> frameTimes(const QString &path);
// The numbers a faithful 25 fps copy of a source must show, given the times and numbers of the
// source's frames: copy frame k, at k / 25 s from the start of the file, shows the last source
// frame due by then (allowing 1 ms for rounded timestamps); before the first source frame it is
// black, which reads as 0. So a source whose first picture comes even a little after the start of
// its file, as its audio's lead puts it, begins with a black frame. The copy is lengthSeconds
// long, to the nearest frame; a negative length: up to the end of the last source frame, which
// lasts as long as the gap before it.
QList<int> expectedAt25(const QList<double> &times, const QList<int> &numbers, double lengthSeconds = -1);
// 0, 1, ..., count - 1.
QList<int> countingTo(int count);

// The number a picture of a numbered video shows, read as frameNumbers() reads it from a file;
// -1 when it shows none.
int pictureNumber(const QImage &image);
// The frame of a position (see FramePosition): the index of the last of times (seconds from the
// start of the file, as frameTimes() gives them) due by positionMs; -1 when none is.
int frameAt(const QList<double> &times, qint64 positionMs);

// A recording of sound only, 2 s of MPEG audio in an MPEG program stream, named like a video.
QString soundOnly(const QString &folder, const QString &name = QStringLiteral("sound.mpg"));
// 200,000 random bytes named like a video.
QString randomBytes(const QString &folder, const QString &name = QStringLiteral("random.mpg"));

// Whether most pixels of a picture differ from black (a decoded test picture, not an empty one).
bool mostlyNonBlack(const QImage &image);

} // namespace TestVideos

Q_DECLARE_METATYPE(TestVideos::SourceKind)
